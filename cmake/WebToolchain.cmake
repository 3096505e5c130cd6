# The web toolchain (Debian's emscripten) around the engine: C++ exceptions
# (content errors are thrown), the <coroutine> shim its libc++ needs, and
# the header-only libraries the host has (nlohmann/json, stb), reached
# through a folder that holds only them, never the host's whole /usr/include.
add_compile_options(-fexceptions)
# The shim's coroutine types are experimental:: ones underneath; the compiler says so.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/src/platform/web/compat)

set(DK_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${DK_HOST_HEADERS})
foreach(lib nlohmann stb)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "/usr/include/${lib} is missing (`make web` installs it)")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${DK_HOST_HEADERS}/${lib} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${DK_HOST_HEADERS})

# Whole archives: classes register themselves at start-up.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE
    "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
