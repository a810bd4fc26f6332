# The Debian package kivo-cheque_<version>_amd64.deb (cpack -G DEB in the build folder):
# the program in the system's folders, started by a launcher on the station folder, a
# group-owned folder under /var/lib that the station's users share (ParamCheque.ini, the
# cheque data files, the spool) and KIVO.INI under /etc, which only root writes; the desktop
# entry and icon, the manual page, the schema scripts and the demo files.
include(GNUInstallDirs)

set(KIVO_PROGRAM_FOLDER lib/kivo-cheque)
set(KIVO_SHARE_FOLDER ${CMAKE_INSTALL_DATADIR}/kivo-cheque)
set(KIVO_STATION_FOLDER /var/lib/kivo-cheque)
set(KIVO_STATION_GROUP kivo-cheque)
set(KIVO_SETTINGS_FOLDER /etc/kivo-cheque)
set(KIVO_DOC_FOLDER ${CMAKE_INSTALL_DATADIR}/doc/kivo-cheque)

install(TARGETS kivo-cheque RUNTIME DESTINATION ${KIVO_PROGRAM_FOLDER})
configure_file(packaging/kivo-cheque.in ${CMAKE_BINARY_DIR}/packaging/kivo-cheque @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/kivo-cheque DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(script postinst postrm)
  configure_file(packaging/${script}.in ${CMAKE_BINARY_DIR}/packaging/control/${script} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
# Debian wants the changelog and the manual page compressed, without a time stamp in the gzip
# header so that the same sources give the same package.
# The package's own revision of the program's version: the changelog names both, as Debian
# wants of a package that is not Debian's own work.
set(KIVO_PACKAGE_RELEASE 1)
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
foreach(pair "${CMAKE_BINARY_DIR}/packaging/changelog|changelog.Debian.gz" "${CMAKE_SOURCE_DIR}/packaging/kivo-cheque.1|kivo-cheque.1.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 compressed)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${compressed}
                     COMMAND gzip -9n -c ${source} > ${compressed}
                     DEPENDS ${source} ${CMAKE_SOURCE_DIR}/packaging/changelog.in
                     WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/packaging VERBATIM)
  list(APPEND KIVO_COMPRESSED_DOCS ${CMAKE_BINARY_DIR}/packaging/${compressed})
endforeach()
add_custom_target(kivo_package_docs ALL DEPENDS ${KIVO_COMPRESSED_DOCS})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz packaging/copyright DESTINATION ${KIVO_DOC_FOLDER})
install(FILES ${CMAKE_BINARY_DIR}/packaging/kivo-cheque.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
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
# Debian's lines of the long description stay under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Módulo de emissão de cheques da contabilidade pública municipal KIVO:
compõe o cheque a partir do documento contábil, imprime em dez tipos de
impressora, mantém o registro dos cheques impressos, os layouts dos bancos
e os modelos de relatório, sobre a base Firebird da contabilidade.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KIVO_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Firebird client is opened at run time, so it is named here with the rest; the server core
# is the embedded engine of a local database, and the platform plugins let Qt open a window.
# cups-client gives "lp", through which matrix jobs reach a system printer; passwd gives
# groupadd to the installation script; firebird3.0-utils gives isql-fb to the database upgrade.
# libcups2 is the spooler's library, asked by the printing about a queue and a job's answer;
# each library the program links is named, as tests/packaging checks.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6serialport6 (>= 6.4), libcups2, qt6-qpa-plugins, libfbclient2, firebird3.0-server-core, fonts-liberation, cups-client, passwd, qt6-translations-l10n, firebird3.0-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/packaging/control/postinst
                                      ${CMAKE_BINARY_DIR}/packaging/control/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
