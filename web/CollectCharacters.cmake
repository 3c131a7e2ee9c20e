# cmake -DOUTPUT=file -DINPUTS="a;b;..." -P CollectCharacters.cmake: writes the text of every
# input into one file, whose characters the site's font keeps.
set(all "")
foreach(input ${INPUTS})
  file(READ ${input} text)
  string(APPEND all "${text}\n")
endforeach()
file(WRITE ${OUTPUT} "${all}")
