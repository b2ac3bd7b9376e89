# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What "cmake --install" puts where, beside the programs that each folder
# installs itself (bin/): the bundled data, the desktop entry, the AppStream
# metainfo, the icons and the manual pages.
set(KORVANE_APP_ID io.github.korvane.Korvane5)

# The installed program looks for its data in ../share/korvane beside it.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane)

install(FILES ${PROJECT_SOURCE_DIR}/assets/install/${KORVANE_APP_ID}.desktop
              ${PROJECT_SOURCE_DIR}/assets/install/${KORVANE_APP_ID}.Studio.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo's newest release is this one, with its version and date.
configure_file(
  ${PROJECT_SOURCE_DIR}/assets/install/${KORVANE_APP_ID}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/${KORVANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${KORVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size 16 22 24 32 48 64 128 256)
  install(FILES
    ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/${size}x${size}/apps/${KORVANE_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES
          ${PROJECT_SOURCE_DIR}/assets/man/korvane.6
          ${PROJECT_SOURCE_DIR}/assets/man/korvane-check.6
          ${PROJECT_SOURCE_DIR}/assets/man/korvane-eval.6
          ${PROJECT_SOURCE_DIR}/assets/man/korvane-sim.6
          ${PROJECT_SOURCE_DIR}/assets/man/korvane-solve.6
          ${PROJECT_SOURCE_DIR}/assets/man/korvane-studio.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/assets/man/korvane-data.5
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
