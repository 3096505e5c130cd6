# The web shell (src/platform/web) around the renderer: dk.js + dk.wasm + dk.data
# (the staged content, packed). DK_WEB_STAGE is the folder `make web` stages
# the content into (tools/web/stage.sh); DK_WEB_OUT where the page goes.
set(DK_WEB_STAGE "${CMAKE_BINARY_DIR}/stage" CACHE PATH "The staged content to pack")
set(DK_WEB_OUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")
set(DK_GL_HEADERS "")
include(${CMAKE_CURRENT_LIST_DIR}/Gl.cmake)

file(GLOB DK_WEB_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/web/*.cpp)
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/platform/web/StbCode.cpp
                            PROPERTIES COMPILE_OPTIONS "-w")
add_executable(dk ${DK_WEB_SOURCES})
target_include_directories(dk PRIVATE ${PROJECT_SOURCE_DIR}/src ${DK_HOST_HEADERS})
target_link_libraries(dk PRIVATE dk_all "$<LINK_LIBRARY:WHOLE_ARCHIVE,dk_platform_gl>")
set_target_properties(dk PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DK_WEB_OUT} SUFFIX ".js")
target_link_options(dk PRIVATE
  -sENVIRONMENT=web,node
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=1
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_dk_web_back','_dk_web_frames','_dk_web_album_entry','_dk_web_album_restored','_dk_web_album_failed','_dk_web_album_photos']"
  -lopenal
  "--preload-file=${DK_WEB_STAGE}/content@/content")
