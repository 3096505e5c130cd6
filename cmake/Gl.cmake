# The GL ES 3 / WebGL 2 renderer (src/platform/gl): no window, no decoders,
# no GL library; a shell links it and supplies those. DK_GL_HEADERS names
# the target that brings the GL ES headers (empty where the toolchain has them).
file(GLOB_RECURSE DK_GL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/gl/*.cpp)
add_library(dk_platform_gl_objects OBJECT ${DK_GL_SOURCES})
set_target_properties(dk_platform_gl_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(dk_platform_gl_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dk_platform_gl_objects PUBLIC ${DK_GL_HEADERS})

add_library(dk_platform_gl STATIC $<TARGET_OBJECTS:dk_platform_gl_objects>)
target_include_directories(dk_platform_gl PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dk_platform_gl PUBLIC ${DK_WHOLE_PLATFORM} ${DK_GL_HEADERS})
