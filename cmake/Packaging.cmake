# The Debian package kivo-cheque_<version>_amd64.deb (cpack -G DEB in the build folder):
# the program in the system's folders, started by a launcher on the station folder, a
# group-owned folder under /var/lib that the station's users share (KIVO.INI,
# ParamCheque.ini, the cheque data files); the desktop entry and icon; the schema scripts
# and the demo files.
include(GNUInstallDirs)

set(KIVO_PROGRAM_FOLDER lib/kivo-cheque)
set(KIVO_SHARE_FOLDER ${CMAKE_INSTALL_DATADIR}/kivo-cheque)
set(KIVO_STATION_FOLDER /var/lib/kivo-cheque)
set(KIVO_STATION_GROUP kivo-cheque)

install(TARGETS kivo-cheque RUNTIME DESTINATION ${KIVO_PROGRAM_FOLDER})
configure_file(packaging/kivo-cheque.in ${CMAKE_BINARY_DIR}/packaging/kivo-cheque @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/kivo-cheque DESTINATION ${CMAKE_INSTALL_BINDIR})
configure_file(packaging/postinst.in ${CMAKE_BINARY_DIR}/packaging/control/postinst @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(FILES packaging/kivo-cheque.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/kivo-cheque.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES src/data/schema/module.sql src/data/schema/suite.sql src/data/schema/README.md
        DESTINATION ${KIVO_SHARE_FOLDER}/schema)
install(PROGRAMS scripts/upgrade-database.sh DESTINATION ${KIVO_SHARE_FOLDER})
install(DIRECTORY demo/ DESTINATION ${KIVO_SHARE_FOLDER}/demo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kivo-cheque)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Equipe KIVO <suporte@kivo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Emissão de cheques do KIVO")
set(CPACK_PACKAGE_DESCRIPTION
    "Módulo de emissão de cheques da contabilidade pública municipal KIVO: compõe o cheque a partir do documento contábil, imprime em dez tipos de impressora, mantém o registro dos cheques impressos, os layouts dos bancos e os modelos de relatório, sobre a base Firebird da contabilidade.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Firebird client is opened at run time, so it is named here with the rest; the server core
# is the embedded engine of a local database, and the platform plugins let Qt open a window.
# cups-client gives "lp", through which matrix jobs reach a system printer; passwd gives
# groupadd to the installation script.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6serialport6 (>= 6.4), qt6-qpa-plugins, libfbclient2, firebird3.0-server-core, fonts-liberation, cups-client, passwd, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/packaging/control/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "firebird3.0-utils")
include(CPack)
