# Fills SEEDS with a starting corpus for each fuzzer, taken from the test content in CONTENT and from what a short
# game through DRIVE leaves behind.

set(shipped ${CONTENT}/shipped)
file(REMOVE_RECURSE ${SEEDS})
file(ARCHIVE_EXTRACT INPUT ${shipped}/plain-game DESTINATION ${SEEDS}/LevelFile PATTERNS *.bytes)
file(ARCHIVE_EXTRACT INPUT ${shipped}/update_configs DESTINATION ${SEEDS}/Tables)
file(COPY ${shipped}/plain-icon ${shipped}/update_configs DESTINATION ${SEEDS}/Bundle)
file(COPY ${CONTENT}/mirror/coloring/PellamorBundle/AssetBundles/Android/versions.txt DESTINATION ${SEEDS}/HashList)

file(WRITE ${SEEDS}/script "home\nopen plain\npaint 3\nwait 6\n")
execute_process(COMMAND ${DRIVE} --content-dir ${CONTENT} --data-dir ${SEEDS}/data --date "2026-03-10 12:00"
    ${SEEDS}/script COMMAND_ERROR_IS_FATAL ANY)
file(COPY ${SEEDS}/data/preferences.json DESTINATION ${SEEDS}/Preferences)
file(COPY ${SEEDS}/data/ZP_SaveFiles/ DESTINATION ${SEEDS}/SaveFile)
