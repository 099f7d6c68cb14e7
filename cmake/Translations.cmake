# SPDX-License-Identifier: GPL-3.0-or-later
# The interface's translations: i18n/vorbly_<lang>.ts are compiled with lrelease and built into
# the program under ":/i18n/vorbly_<lang>.qm". tools/update-translations.sh brings the .ts
# files up to date with the sources.
set(VORBLY_LANGUAGES de fr es it pt nl)

# Debian ships lrelease in qt6-l10n-tools without the CMake package that names it.
find_program(VORBLY_LRELEASE NAMES lrelease lrelease-qt6
             HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "/usr/${QT6_INSTALL_BINS}"
                   /usr/lib/qt6/bin
             NO_DEFAULT_PATH REQUIRED)
find_program(VORBLY_LUPDATE NAMES lupdate lupdate-qt6
             HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "/usr/${QT6_INSTALL_BINS}"
                   /usr/lib/qt6/bin
             NO_DEFAULT_PATH)

function(vorbly_add_translations target)
    set(qm_files)
    foreach(language ${VORBLY_LANGUAGES})
        set(ts ${PROJECT_SOURCE_DIR}/i18n/vorbly_${language}.ts)
        set(qm ${PROJECT_BINARY_DIR}/i18n/vorbly_${language}.qm)
        add_custom_command(OUTPUT ${qm}
                           COMMAND ${VORBLY_LRELEASE} -silent ${ts} -qm ${qm}
                           DEPENDS ${ts} VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
    qt_add_resources(${target} "translations" PREFIX "/i18n" BASE ${PROJECT_BINARY_DIR}/i18n
                     FILES ${qm_files})
endfunction()
