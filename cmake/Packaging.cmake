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
# Project files in the file manager: the MIME type's own icon name.
install(FILES ${VELQUOR_DATA}/icons/hicolor/scalable/mimetypes/application-x-velquor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

# What Debian asks of every package: the copyright (DEP-5), the changelog of
# the package's version and a manual page, the last two gzipped as dpkg does
# (-9n: no name or time inside, so the same text gives the same bytes).
set(VELQUOR_DEBIAN_RELEASE 1)
set(VELQUOR_PACKAGE_VERSION ${PROJECT_VERSION}-${VELQUOR_DEBIAN_RELEASE})
file(STRINGS ${VELQUOR_DATA}/changelog.Debian VELQUOR_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT VELQUOR_CHANGELOG_TOP MATCHES "^velquor \\(${VELQUOR_PACKAGE_VERSION}\\) ")
  message(FATAL_ERROR "data/changelog.Debian has no entry for ${VELQUOR_PACKAGE_VERSION} at its top: "
                      "${VELQUOR_CHANGELOG_TOP}")
endif()
file(STRINGS ${VELQUOR_DATA}/velquor.1 VELQUOR_MAN_TITLE REGEX "^\\.TH ")
if(NOT VELQUOR_MAN_TITLE MATCHES "\"velquor ${PROJECT_VERSION}\"")
  message(FATAL_ERROR "data/velquor.1 is not the manual of velquor ${PROJECT_VERSION}: ${VELQUOR_MAN_TITLE}")
endif()
set(VELQUOR_GZIPPED ${CMAKE_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${VELQUOR_GZIPPED})
foreach(pair changelog.Debian:changelog.Debian.gz velquor.1:velquor.1.gz)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 source)
  list(GET pair 1 gzipped)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELQUOR_DATA}/${source})
  execute_process(COMMAND gzip -9n -c ${VELQUOR_DATA}/${source} OUTPUT_FILE ${VELQUOR_GZIPPED}/${gzipped}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${VELQUOR_DATA}/copyright ${VELQUOR_GZIPPED}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${VELQUOR_GZIPPED}/velquor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VELQUOR_DATA}/velquor.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME velquor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velquor)
set(CPACK_PACKAGE_VENDOR "The Velquor developers")
set(CPACK_PACKAGE_CONTACT "The Velquor developers <velquor@users.noreply.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "House of Quality matrix editor")
# One line each, under 80 columns: CPack indents them; "" is a paragraph break.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Velquor edits House of Quality matrices: up to fifteen customer"
  "requirements with their importance and competitor ratings, up to twenty"
  "technical requirements with their directions and targets, the"
  "relationship matrix between them and the roof of correlations."
  ""
  "Every edit recalculates the improvement ratios, the absolute and relative"
  "weights, the customer satisfaction and the technical evaluation. The"
  "result is written as a PDF report, printed, or exported as CSV tables,"
  "from the window or from the command line without one.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Built from this tree rather than from a Debian source package: a Debian
# revision of its own, whose changelog is changelog.Debian.gz.
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VELQUOR_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
# The libraries the program links come from dpkg-shlibdeps; the faces it
# draws with are data, which it can do without.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is loaded at run time, where dpkg-shlibdeps does not see it; Qt's
# own dialogs speak Chinese through Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-noto-cjk")
include(CPack)
