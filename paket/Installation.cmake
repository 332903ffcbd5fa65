# Installs the build into a fresh prefix and checks that every file a desktop, the man
# command and the program itself look for is there.
#   cmake -DBAU=build -DZIEL=prefix -DAPP_ID=id -DVERSION=x.y.z -DMAN=/usr/bin/man -P Installation.cmake
file(REMOVE_RECURSE "${ZIEL}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BAU}" --prefix "${ZIEL}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
set(erwartet
  bin/kugelwerk bin/kugelwerk-cli bin/kugelwerk-server
  share/kugelwerk/Zahlen08.dat share/kugelwerk/yippee.wav
  share/kugelwerk/lotto-6aus49-history.csv share/kugelwerk/Kugelwerk.pdf
  share/kugelwerk/land/bezeich.txt share/kugelwerk/schein.jpg
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man1/kugelwerk.1.gz share/man/man1/kugelwerk-cli.1.gz
  share/man/man1/kugelwerk-server.1.gz share/man/de/man1/kugelwerk.1.gz
  share/man/de/man1/kugelwerk-cli.1.gz share/man/de/man1/kugelwerk-server.1.gz
  share/kugelwerk/land/befehlszeile.txt.de share/kugelwerk/land/befehlszeile.txt.en
  share/bash-completion/completions/kugelwerk share/bash-completion/completions/kugelwerk-cli
  share/bash-completion/completions/kugelwerk-server
  share/doc/kugelwerk/copyright share/doc/kugelwerk/changelog.Debian.gz
  share/doc/kugelwerk/examples/nginx-kugelwerk.conf)
foreach(groesse 16 24 32 48 64 128 256)
  list(APPEND erwartet share/icons/hicolor/${groesse}x${groesse}/apps/${APP_ID}.png)
endforeach()
foreach(datei ${erwartet})
  if(NOT EXISTS "${ZIEL}/${datei}")
    message(FATAL_ERROR "not installed: ${datei}")
  endif()
endforeach()
file(SIZE "${ZIEL}/share/kugelwerk/Zahlen08.dat" groesse)
if(groesse EQUAL 0)
  message(FATAL_ERROR "the delivered database is empty")
endif()
math(EXPR rest "${groesse} % 32")
if(NOT rest EQUAL 0)
  message(FATAL_ERROR "the delivered database is no whole number of drawings: ${groesse} bytes")
endif()
# The software centres show the release of the AppStream data: it must be this version.
file(READ "${ZIEL}/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
string(FIND "${metainfo}" "<release version=\"${VERSION}\"" stelle)
if(stelle LESS 0)
  message(FATAL_ERROR "the AppStream data has no release ${VERSION}: add it to its <releases>")
endif()
# man finds the page of each language: English in man1, German in de/man1.
foreach(paar "en;DESCRIPTION;BESCHREIBUNG" "de;BESCHREIBUNG;DESCRIPTION")
  list(GET paar 0 sprache)
  list(GET paar 1 ueberschrift)
  list(GET paar 2 fremd)
  # (man looks into the language folders of a MANPATH, not of a -M path.)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "MANPATH=${ZIEL}/share/man"
                          "${MAN}" -P cat -L ${sprache} kugelwerk-cli
                  RESULT_VARIABLE status OUTPUT_VARIABLE seite ERROR_VARIABLE fehler)
  if(NOT status EQUAL 0 OR NOT seite MATCHES "${ueberschrift}" OR seite MATCHES "${fremd}")
    message(FATAL_ERROR "man -L ${sprache} kugelwerk-cli: ${status} ${fehler}\n${seite}")
  endif()
endforeach()
# The installed command-line tool reads the delivered history.
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND "${ZIEL}/bin/kugelwerk-cli" --db "${ZIEL}/share/kugelwerk/Zahlen08.dat"
                        --to 01.01.2100 show
                RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler)
if(NOT status EQUAL 0 OR NOT ausgabe MATCHES "^drawing;")
  message(FATAL_ERROR "kugelwerk-cli on the delivered history: ${status} ${ausgabe} ${fehler}")
endif()
# Without --db it keeps its files in the user's data folder and starts it with the delivered
# history, as the window's first start does.
set(ENV{XDG_DATA_HOME} "${ZIEL}/benutzerdaten")
set(ENV{XDG_CONFIG_HOME} "${ZIEL}/benutzereinstellungen")
execute_process(COMMAND "${ZIEL}/bin/kugelwerk-cli" --to 01.01.2100 show
                RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler)
if(NOT status EQUAL 0 OR NOT ausgabe MATCHES "^drawing;"
   OR NOT EXISTS "${ZIEL}/benutzerdaten/kugelwerk/Zahlen08.dat")
  message(FATAL_ERROR "the installed kugelwerk-cli without the delivered history: ${status} "
                      "${ausgabe} ${fehler}")
endif()
file(REMOVE_RECURSE "${ZIEL}")
