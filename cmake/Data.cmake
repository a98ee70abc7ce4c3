# Lays the assets, the font and the icon out beside the built program, and installs the app.
set(PEBBLEWICK_DATA ${PROJECT_BINARY_DIR}/share/pebblewick)

find_path(ANDIKA_FOLDER Andika-Bold.ttf REQUIRED
          PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/andika andika sil-andika-fonts TTF)
file(COPY ${ANDIKA_FOLDER}/Andika-Regular.ttf ${ANDIKA_FOLDER}/Andika-Bold.ttf
     DESTINATION ${PEBBLEWICK_DATA}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PEBBLEWICK_DATA}/assets SYMBOLIC)
configure_file(app/pebblewick.svg ${PEBBLEWICK_DATA}/pebblewick.svg COPYONLY)

install(TARGETS pebblewick DESTINATION bin)
install(DIRECTORY assets DESTINATION share/pebblewick FILES_MATCHING REGEX "\\.(svg|json|ogg)$")
install(DIRECTORY ${PEBBLEWICK_DATA}/fonts DESTINATION share/pebblewick)
# The font's licence travels with it.
install(FILES /usr/share/doc/fonts-sil-andika/copyright
        DESTINATION share/pebblewick/fonts RENAME LICENSE OPTIONAL)
install(FILES app/pebblewick.desktop DESTINATION share/applications)
install(FILES app/pebblewick.svg DESTINATION share/pebblewick)
install(FILES app/pebblewick.svg DESTINATION share/icons/hicolor/scalable/apps)
