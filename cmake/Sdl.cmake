# The desktop backend: the GL ES renderer (src/platform/gl) in the SDL shell
# (window, SDL2_mixer audio, SDL input, SDL2_image/SDL2_ttf decoding and
# screenshots). Skipped (with a message) when the SDL packages are missing.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(DK_SDL QUIET IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf glesv2 egl)
endif()
if(NOT DK_SDL_FOUND)
  message(STATUS "Desktop backend skipped: SDL2, SDL2_image, SDL2_mixer, SDL2_ttf or GLES "
                 "development packages not found (tools/install-deps.sh installs them)")
  return()
endif()

# The renderer needs only the GL ES headers; the shell supplies the entry points.
pkg_check_modules(DK_GLES QUIET IMPORTED_TARGET glesv2)
set(DK_GL_HEADERS PkgConfig::DK_GLES)
include(${CMAKE_CURRENT_LIST_DIR}/Gl.cmake)

file(GLOB_RECURSE DK_SDL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/sdl/*.cpp)
# Compiled once, for two uses: a static library that tests, benches and the
# bot demo link, and the module the game loads only for a window or a
# screenshot (so a headless start loads no SDL or GL library).
add_library(dk_platform_sdl_objects OBJECT ${DK_SDL_SOURCES})
set_target_properties(dk_platform_sdl_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(dk_platform_sdl_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dk_platform_sdl_objects PUBLIC PkgConfig::DK_SDL)

add_library(dk_platform_sdl STATIC $<TARGET_OBJECTS:dk_platform_sdl_objects>)
target_include_directories(dk_platform_sdl PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dk_platform_sdl PUBLIC dk_platform_gl ${DK_WHOLE_PLATFORM} PkgConfig::DK_SDL)

# The engine it calls is the program's own (exported by it), never a copy.
add_library(dk_desktop MODULE $<TARGET_OBJECTS:dk_platform_gl_objects>
                              $<TARGET_OBJECTS:dk_platform_sdl_objects>)
target_link_libraries(dk_desktop PRIVATE PkgConfig::DK_SDL)
set_target_properties(dk_desktop PROPERTIES OUTPUT_NAME dessert-kitchen-desktop PREFIX ""
                      LIBRARY_OUTPUT_DIRECTORY ${DK_BIN_DIR})

# The web build's sprites and icons, rasterised by the desktop's SVG decoder.
add_executable(dk-sprite-raster ${PROJECT_SOURCE_DIR}/src/app/SpriteRasterMain.cpp)
target_link_libraries(dk-sprite-raster PRIVATE dk_platform_sdl)

# The render bench lives in bench/, whose targets exist only once the root
# has added that folder; link it when the root directory is done.
function(dk_link_render_bench)
  if(TARGET bench_render)
    target_link_libraries(bench_render PRIVATE dk_platform_sdl)
    target_compile_definitions(bench_render PRIVATE DK_HAVE_SDL=1
                               DK_BENCH_RENDER_CONTENT="${PROJECT_SOURCE_DIR}/tests/fixtures/render"
                               DK_BENCH_SHIPPED_CONTENT="${PROJECT_SOURCE_DIR}/content")
  endif()
  if(TARGET bench_eating)
    target_link_libraries(bench_eating PRIVATE dk_platform_sdl)
    target_compile_definitions(bench_eating PRIVATE DK_HAVE_SDL=1)
  endif()
  if(TARGET bench_cream)
    target_link_libraries(bench_cream PRIVATE dk_platform_sdl)
    target_compile_definitions(bench_cream PRIVATE DK_HAVE_SDL=1
                               DK_BENCH_RENDER_CONTENT="${PROJECT_SOURCE_DIR}/tests/fixtures/render")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL dk_link_render_bench)

# Writes (or with --check compares) content/sprites/opaque.json: where each
# sprite's visible texels are, for the headless bot and the content lint.
add_executable(dk-sprite-boxes ${PROJECT_SOURCE_DIR}/tools/sprite_boxes/main.cpp)
target_link_libraries(dk-sprite-boxes PRIVATE dk_platform_sdl)
