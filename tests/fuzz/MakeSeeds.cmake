# Fills SEEDS with a starting corpus for each fuzzer, taken from the test content in CONTENT.

set(shipped ${CONTENT}/shipped)
file(REMOVE_RECURSE ${SEEDS})
file(ARCHIVE_EXTRACT INPUT ${shipped}/plain-game DESTINATION ${SEEDS}/LevelFile PATTERNS *.bytes)
file(ARCHIVE_EXTRACT INPUT ${shipped}/update_configs DESTINATION ${SEEDS}/Tables)
file(COPY ${shipped}/plain-icon ${shipped}/update_configs DESTINATION ${SEEDS}/Bundle)
file(COPY ${CONTENT}/mirror/coloring/PellamorBundle/AssetBundles/Android/versions.txt DESTINATION ${SEEDS}/HashList)
