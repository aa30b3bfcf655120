# Counts the pictures of the library, for the texts that give their number: the recipes of
# assets/pictures/library.txt, and the drawings that assets/pictures/drawings/drawings.txt lists when there is one.
# A line that is blank or only a comment is no picture.

# Sets `variable` to the count of pictures in the folder `pictures`.
function(pellamor_count_pictures pictures variable)
    set(count 0)
    foreach(list IN ITEMS "${pictures}/library.txt" "${pictures}/drawings/drawings.txt")
        if(EXISTS "${list}")
            file(STRINGS "${list}" lines ENCODING UTF-8 REGEX "^[ \t]*[^# \t]")
            list(LENGTH lines lines_count)
            math(EXPR count "${count} + ${lines_count}")
        endif()
    endforeach()
    set(${variable} ${count} PARENT_SCOPE)
endfunction()
