# Install rules and packages: the program, its content, the desktop module,
# the menu entry, the icon and the AppStream metadata (GNUInstallDirs layout),
# and CPack's .tar.gz and .deb of them. Included once the targets exist.
#
#   cmake --install build/release --prefix /opt/dk     (make install PREFIX=/opt/dk)
#   cd build/release && cpack                          (make package)
if(EMSCRIPTEN)
  return()  # the web build ships as a page, not as an install
endif()
include(GNUInstallDirs)

set(DK_APP_ID org.example.dessertkitchen)
set(DK_DATA ${PROJECT_SOURCE_DIR}/data)

# The package's version is the newest release of the metadata, so the two
# can never disagree.
file(STRINGS ${DK_DATA}/${DK_APP_ID}.metainfo.xml DK_RELEASE_LINE REGEX "<release " LIMIT_COUNT 1)
if(NOT DK_RELEASE_LINE MATCHES "version=\"([^\"]+)\"")
  message(FATAL_ERROR "${DK_DATA}/${DK_APP_ID}.metainfo.xml: no <release version=...>")
endif()
set(DK_VERSION ${CMAKE_MATCH_1})

set(DK_CONTENT_DESTINATION ${CMAKE_INSTALL_DATADIR}/dessert-kitchen/content)
set(DK_MODULE_DESTINATION ${CMAKE_INSTALL_LIBDIR}/dessert-kitchen)

# The installed program finds both relative to itself, so the install can
# be moved as a whole (a scratch prefix, a package's root).
foreach(dir BINDIR DATADIR LIBDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    message(FATAL_ERROR "CMAKE_INSTALL_${dir} must be relative to the prefix")
  endif()
endforeach()
file(RELATIVE_PATH DK_BIN_TO_CONTENT ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/dessert-kitchen/content)
if(NOT DK_BIN_TO_CONTENT STREQUAL "../share/dessert-kitchen/content")
  # DefaultContentDir (src/platform/host/CommandLine.cpp) knows only this place.
  message(FATAL_ERROR "the program looks for its content at ../share/dessert-kitchen/content, "
                      "but this layout puts it at ${DK_BIN_TO_CONTENT}")
endif()

install(TARGETS dessert-kitchen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${DK_CONTENT_DESTINATION}
        PATTERN README.md EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dessert-kitchen)

if(TARGET dk_desktop)
  file(RELATIVE_PATH DK_BIN_TO_MODULE ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_FULL_LIBDIR}/dessert-kitchen)
  target_compile_definitions(dessert-kitchen PRIVATE DK_DESKTOP_MODULE_DIR="${DK_BIN_TO_MODULE}")
  install(TARGETS dk_desktop LIBRARY DESTINATION ${DK_MODULE_DESTINATION})
  # A menu entry only where there is a window to open.
  install(FILES ${DK_DATA}/${DK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${DK_DATA}/${DK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${DK_DATA}/${DK_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# Packages. The .deb's dependencies are the libraries the program and the
# module link (dpkg-shlibdeps) and the two SDL opens at run time.
set(DK_PACKAGE_CONTACT "The Dessert Kitchen developers <dessert-kitchen@example.org>"
    CACHE STRING "The packages' maintainer")
set(CPACK_PACKAGE_NAME dessert-kitchen)
set(CPACK_PACKAGE_VERSION ${DK_VERSION})
set(CPACK_PACKAGE_VENDOR "The Dessert Kitchen developers")
set(CPACK_PACKAGE_CONTACT "${DK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dessert-making game for young children")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A child picks a dessert and plays short kitchen scenes: dragging ingredients into a bowl, "
       "mixing, baking, piping cream, painting, placing toppings and eating the result bite by "
       "bite.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/dessert-kitchen")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens EGL and GL ES itself when the window or a screenshot needs them,
# so no binary links them and dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgles2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")  # Mesa's drivers for them
include(CPack)
