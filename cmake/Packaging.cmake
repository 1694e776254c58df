# `cpack -G DEB` in the build folder makes the Debian package. Its dependencies are read off the
# libraries the program links (dpkg-shlibdeps), so they are the packages it needs at run time.
set(CPACK_PACKAGE_NAME tallyglass)
set(CPACK_PACKAGE_VENDOR "The Tallyglass developers")
set(CPACK_PACKAGE_CONTACT "The Tallyglass developers <support@tallyglass.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "research browser for private stock investors")
set(CPACK_PACKAGE_DESCRIPTION "Ferncastle keeps ten named portfolios of ticker symbols beside a \
panel of research links and site menus. Pick a ticker, click a link, and that site's page for \
the ticker opens in one of five web tabs, with the online broker kept at hand over them.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tallyglass.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
