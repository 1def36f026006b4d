# Installing the game and packaging it for Debian.
#
#   cmake --install build/release [--prefix /usr]   the game, its pictures and data, the launcher
#                                                   and the icons, in the usual places
#   scripts/package.sh                              the Debian package, built with CPack
#
# The installed program finds its pictures in ../share/stallkeeper/assets beside its bin folder.

include(GNUInstallDirs)

set(SK_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/stallkeeper)
set(SK_ICON_SIZES 16 24 32 48 64 128 256 512)
set(SK_ICON_PICTURE ${CMAKE_SOURCE_DIR}/packaging/stallkeeper.svg)

# The PNG icons are made from the SVG icon by the game's own SVG renderer.
add_executable(render_icon packaging/render_icon.cpp)
target_link_libraries(render_icon PRIVATE PkgConfig::SDL2)
sk_warnings(render_icon)
set(icon_pngs)
foreach(size ${SK_ICON_SIZES})
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/stallkeeper.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
                     COMMAND render_icon ${SK_ICON_PICTURE} ${size} ${png}
                     DEPENDS render_icon ${SK_ICON_PICTURE}
                     COMMENT "Icon ${size}x${size}")
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_pngs})

install(TARGETS stallkeeper RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${SK_SHARE_DIR}/assets)
install(FILES ${CMAKE_SOURCE_DIR}/content/balance.json DESTINATION ${SK_SHARE_DIR}/content)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/stallkeeper.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SK_ICON_PICTURE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Packaging installs what is built, and builds only the game and its icons: not every test and
# benchmark of the build folder first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME stallkeeper)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Stallkeeper developers")
set(CPACK_PACKAGE_CONTACT "Stallkeeper developers <dev@stallkeeper.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "street-food stands to run: cook, serve and get paid")
# One string (set() with several would join them with semicolons), in lines short enough for
# the package tools.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A time-management cooking game. Run street-food stands in four countries:\n"
       "customers line up, you cook, assemble and serve before their patience runs\n"
       "out, and spend the coins on upgrades. The texts are in Chinese or English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The texts need a CJK font, which no library asks for; the libraries come from what the program
# links (dpkg-shlibdeps), or from this list where that tool is missing.
find_program(SK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SK_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libsdl2-2.0-0, libx11-6, libsdl2-image-2.0-0, libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0, libsqlite3-0, libfontconfig1, libspdlog1.10 | libspdlog1.12, libfmt9 | libfmt10, fonts-noto-cjk")
endif()
include(CPack)
