# `cpack -G DEB` in the build folder makes the Debian package. Its dependencies are read off the
# libraries the program links (dpkg-shlibdeps), so they are the packages it needs at run time.
set(CPACK_PACKAGE_NAME tallyglass)
set(CPACK_PACKAGE_VENDOR "The Tallyglass developers")
set(CPACK_PACKAGE_CONTACT "The Tallyglass developers <support@tallyglass.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "research browser for private stock investors")
# Debian shows the lines as they are, so they are kept within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Ferncastle keeps ten named portfolios of ticker symbols beside a panel of\n\
research links and site menus. Pick a ticker, click a link, and that site's\n\
page for the ticker opens in one of five web tabs, with the online broker kept\n\
at hand over them.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tallyglass.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The package's documents: the copyright in Debian's machine-readable form, the changelog and
# the manual page, the latter two compressed as Debian wants them (no name, no time stamp).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(package_source ${CMAKE_SOURCE_DIR}/share)
set(package_docs ${CMAKE_BINARY_DIR}/share/doc/tallyglass)
set(manual ${CMAKE_BINARY_DIR}/share/man/man1/tallyglass.1)
configure_file(${package_source}/debian/changelog.in ${package_docs}/changelog @ONLY)
configure_file(${package_source}/man/tallyglass.1.in ${manual} @ONLY)
set(compressed)
foreach(document ${package_docs}/changelog ${manual})
    add_custom_command(OUTPUT ${document}.gz COMMAND ${GZIP_PROGRAM} -9nkf ${document}
                       DEPENDS ${document})
    list(APPEND compressed ${document}.gz)
endforeach()
add_custom_target(tallyglass_documents ALL DEPENDS ${compressed})
install(FILES ${package_source}/debian/copyright ${package_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tallyglass)
install(FILES ${manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(CPack)
