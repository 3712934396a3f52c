# `cmake --install` lays the program out under a prefix: the executable in
# bin, its data folder in share/kroma (found from bin by the program), the
# desktop entry, the icons of the hicolor theme and the manual page. CPack
# makes a Debian package of the same files (`make package`).
include(GNUInstallDirs)

install(TARGETS kroma RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kroma)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/scripting.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kroma)
install(FILES ${PROJECT_SOURCE_DIR}/dist/kroma.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_BINARY_DIR}/kroma.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kroma)
set(CPACK_PACKAGE_VENDOR "Kroma")
set(CPACK_PACKAGE_CONTACT "Kroma developers <kroma@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "paint program for 24-bit images, with a script engine")
set(CPACK_PACKAGE_DESCRIPTION
    "Kroma paints, retouches and transforms raster images: lines, curves, shapes, brushes, ranges, filters, text and gadgets. Scripts in JavaScript draw on the same image, in its script window or with no window (kroma --batch).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The shared libraries it links come from dpkg-shlibdeps; the fonts it
# draws text with ("Arial" resolves to Liberation Sans) are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
include(CPack)
