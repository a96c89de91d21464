# Installation in the places a Linux desktop looks, and the .deb package.
include(GNUInstallDirs)

install(TARGETS velquor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The report's CJK face, found beside the program as ../share/velquor/fonts.
install(FILES ${VELQUOR_REPORT_FONT} DESTINATION ${CMAKE_INSTALL_DATADIR}/velquor/fonts)

set(VELQUOR_DATA ${PROJECT_SOURCE_DIR}/data)
install(FILES ${VELQUOR_DATA}/org.velquor.Velquor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELQUOR_DATA}/org.velquor.Velquor.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VELQUOR_DATA}/velquor-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME velquor.xml)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${VELQUOR_DATA}/icons/hicolor/${size}x${size}/apps/velquor.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${VELQUOR_DATA}/icons/hicolor/scalable/apps/velquor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velquor)
set(CPACK_PACKAGE_VENDOR "The Velquor developers")
set(CPACK_PACKAGE_CONTACT "The Velquor developers <velquor@users.noreply.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "House of Quality matrix editor")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop editor for House of Quality matrices: customer and technical requirements, "
    "their relationships and correlations, weights and evaluations recalculated on every edit, "
    "PDF reports and CSV tables.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
# The libraries the program links come from dpkg-shlibdeps; the faces it
# draws with are data, which it can do without.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is loaded at run time, where dpkg-shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-noto-cjk")
include(CPack)
