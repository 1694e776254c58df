# The program as a desktop application: a launcher, icons and AppStream metainfo, all named by
# one reverse-DNS id, which the program also hands to the window system.
set(TALLYGLASS_APP_ID example.tallyglass.Tallyglass)

set(desktop_source ${CMAKE_SOURCE_DIR}/share/desktop)
set(TALLYGLASS_LAUNCHER ${CMAKE_BINARY_DIR}/share/applications/${TALLYGLASS_APP_ID}.desktop)
set(TALLYGLASS_METAINFO ${CMAKE_BINARY_DIR}/share/metainfo/${TALLYGLASS_APP_ID}.metainfo.xml)
configure_file(${desktop_source}/tallyglass.desktop.in ${TALLYGLASS_LAUNCHER} @ONLY)
configure_file(${desktop_source}/tallyglass.metainfo.xml.in ${TALLYGLASS_METAINFO} @ONLY)
install(FILES ${TALLYGLASS_LAUNCHER} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TALLYGLASS_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The PNGs are rendered from the SVG once and kept beside it:
#   rsvg-convert -w N -h N tallyglass.svg -o tallyglass-N.png
set(icon_source ${CMAKE_SOURCE_DIR}/share/icons)
set(icon_themes ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_source}/tallyglass.svg DESTINATION ${icon_themes}/scalable/apps
        RENAME ${TALLYGLASS_APP_ID}.svg)
set(TALLYGLASS_ICON_SIZES 48 256)
foreach(size ${TALLYGLASS_ICON_SIZES})
    install(FILES ${icon_source}/tallyglass-${size}.png DESTINATION ${icon_themes}/${size}x${size}/apps
            RENAME ${TALLYGLASS_APP_ID}.png)
endforeach()
