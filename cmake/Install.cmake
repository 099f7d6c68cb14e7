# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` puts the game: the program, its menu entry, icon and software-centre
# metadata where freedesktop desktops look for them, and the documents; then the Debian
# package built from the same rules.
include(GNUInstallDirs)

set(VORBLY_APP_ID example.quillet.vorbly)
set(VORBLY_RESOURCES ${PROJECT_SOURCE_DIR}/resources)

# Qt and every other library come from the system: no $ORIGIN search path, which Debian
# does not allow in a packaged program.
set_target_properties(vorbly PROPERTIES INSTALL_RPATH "")
install(TARGETS vorbly RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
                       BUNDLE DESTINATION .)

install(FILES ${VORBLY_RESOURCES}/vorbly.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VORBLY_RESOURCES}/${VORBLY_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${VORBLY_RESOURCES}/icons/vorbly.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
    install(FILES ${VORBLY_RESOURCES}/icons/hicolor/${size}x${size}/apps/vorbly.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/COPYING
              ${VORBLY_RESOURCES}/copyright ${VORBLY_RESOURCES}/words-LICENSE.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorbly)
foreach(language en-GB de fr es it pt nl)
    install(FILES ${VORBLY_RESOURCES}/words-${language}-LICENSE.txt
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorbly)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
