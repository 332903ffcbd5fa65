# Gives the build's program folder the delivered database when it has none. A database that
# the program has changed since (an update, an entry, a deletion) stays as it is.
#   cmake -DQUELLE=delivered.dat -DZIEL=folder/Zahlen08.dat -P Datenbankkopie.cmake
if(NOT EXISTS "${ZIEL}")
  file(COPY_FILE "${QUELLE}" "${ZIEL}")
endif()
