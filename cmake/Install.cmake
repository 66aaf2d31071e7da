# What `cmake --install` puts where (GNU layout): the program in bin/, its packaged assets in
# share/purrlot/ (the program looks for them relative to itself), the desktop entry, the icons,
# the AppStream metainfo and the licence.
set(PURRLOT_APP_ID org.purrlot.Purrlot)

install(TARGETS purrlot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PURRLOT_PACKAGED_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/purrlot)

configure_file(${CMAKE_SOURCE_DIR}/dist/purrlot.desktop.in
    ${CMAKE_BINARY_DIR}/dist/${PURRLOT_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/purrlot.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/dist/${PURRLOT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${PURRLOT_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${PURRLOT_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icons are drawn by the content generator with the other pictures (tools/content_gen).
if(PURRLOT_BUILD_ASSETS)
    foreach(size 32 48 64 128 256 512)
        install(FILES ${CMAKE_BINARY_DIR}/assets/gen/png/desktop/purrlot_${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${PURRLOT_APP_ID}.png)
    endforeach()
endif()
