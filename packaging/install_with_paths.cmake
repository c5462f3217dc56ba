# Runs while installing: writes the menu launcher and the menu entry for the prefix of this install and installs
# them. Each prefix gets its own folder in the build tree, so installs to two places at once cannot swap files.
foreach(dir IN ITEMS GAMESDIR LIBEXECDIR DATADIR)
    cmake_path(ABSOLUTE_PATH QUORVEL_${dir} BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
        OUTPUT_VARIABLE quorvel_full_${dir})
endforeach()
set(QUORVEL_GAME "${quorvel_full_GAMESDIR}/quorvel")
set(QUORVEL_LAUNCHER "${quorvel_full_LIBEXECDIR}/quorvel/quorvel-launcher")

# The launcher quotes the game's path in a shell script and the menu entry's Exec key takes the launcher's path
# unquoted, so a prefix with blanks, quotes or shell characters would break both: refuse it here instead.
foreach(path IN ITEMS "${QUORVEL_GAME}" "${QUORVEL_LAUNCHER}")
    if(NOT path MATCHES "^[A-Za-z0-9/._+-]+$")
        message(FATAL_ERROR "Quorvel installs only to a prefix of letters, digits and / . _ + - : ${path}")
    endif()
endforeach()

string(SHA1 quorvel_install_key "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(quorvel_written "${QUORVEL_OUTPUT}/${quorvel_install_key}")
configure_file("${QUORVEL_TEMPLATES}/quorvel-launcher.in" "${quorvel_written}/quorvel-launcher" @ONLY)
configure_file("${QUORVEL_DESKTOP_TEMPLATE}" "${quorvel_written}/${QUORVEL_APP_ID}.desktop" @ONLY)

file(INSTALL DESTINATION "${quorvel_full_LIBEXECDIR}/quorvel" TYPE PROGRAM
    FILES "${quorvel_written}/quorvel-launcher")
file(INSTALL DESTINATION "${quorvel_full_DATADIR}/applications" TYPE FILE
    FILES "${quorvel_written}/${QUORVEL_APP_ID}.desktop")
file(REMOVE_RECURSE "${quorvel_written}")
