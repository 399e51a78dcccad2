# Installation and the Debian package: the executables in bin/ (tamblor,
# tamblor-calc and the tamblor-nbp-fetch that it runs), the shipped
# tables, templates and help in share/tamblor/, a menu entry, an icon and the
# AppStream metadata. An installed program never writes share/tamblor/: it keeps
# its working copies in each user's own data folder.
include(GNUInstallDirs)

set(TAMBLOR_APP_ID org.tamblor.Tamblor)
set(TAMBLOR_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tamblor)

# The program finds share/tamblor/ from its own folder, by the same relative way.
file(RELATIVE_PATH tamblor_shipped_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TAMBLOR_INSTALL_DATADIR})
target_compile_definitions(tamblor_app PRIVATE TAMBLOR_SHIPPED_DATA_FROM_BIN="${tamblor_shipped_from_bin}")

foreach(program tamblor tamblor-calc tamblor-nbp-fetch)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

file(GLOB tamblor_shipped CONFIGURE_DEPENDS
     ${TAMBLOR_DATA_DIR}/*.frf ${TAMBLOR_DATA_DIR}/*.html)
install(FILES ${TAMBLOR_RATE_TABLE_FILES} ${tamblor_shipped} DESTINATION ${TAMBLOR_INSTALL_DATADIR})

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${packaging}/${TAMBLOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${TAMBLOR_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging}/${TAMBLOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian package: cpack -G DEB in the build folder (make package).
set(CPACK_PACKAGE_NAME tamblor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tamblor developers")
set(CPACK_PACKAGE_CONTACT "Tamblor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "kalkulator odsetek za zwłokę / Polish late-payment interest calculator")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${packaging}/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tamblor developers")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# The condensed face lets all six page tabs fit the window's width.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-extra")
include(CPack)
