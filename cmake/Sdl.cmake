# The desktop backend: window, GL ES renderer, SDL2_mixer audio, SDL input and
# screenshots. Skipped (with a message) when the SDL packages are missing.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(DK_SDL QUIET IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf glesv2 egl)
endif()
if(NOT DK_SDL_FOUND)
  message(STATUS "Desktop backend skipped: SDL2, SDL2_image, SDL2_mixer, SDL2_ttf or GLES "
                 "development packages not found (tools/install-deps.sh installs them)")
  return()
endif()

file(GLOB_RECURSE DK_SDL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/sdl/*.cpp)
add_library(dk_platform_sdl STATIC ${DK_SDL_SOURCES})
target_include_directories(dk_platform_sdl PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(dk_platform_sdl PUBLIC ${DK_WHOLE_PLATFORM} PkgConfig::DK_SDL)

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
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL dk_link_render_bench)
