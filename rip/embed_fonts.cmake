# Turns the installed font files into C++ tables:
# - the 8x8 and 8x14 code page 437 glyphs from console-data's cp865 fonts
#   (code page 865 differs from 437 in three places, which are taken from
#   the cp850 fonts of the same set);
# - the Hershey stroke fonts of hershey-fonts-data, as their text.
set(RIP_CONSOLE_FONTS /usr/share/consolefonts)
set(RIP_HERSHEY_FONTS /usr/share/hershey-fonts)

function(RipReadPsfGlyphs name height outVar)
  set(gz ${RIP_CONSOLE_FONTS}/${name}.psf.gz)
  if(NOT EXISTS ${gz})
    message(FATAL_ERROR "${gz} is missing: install the Debian package console-data")
  endif()
  set(raw ${CMAKE_CURRENT_BINARY_DIR}/generated/${name}.psf)
  execute_process(COMMAND gzip -dc ${gz} OUTPUT_FILE ${raw} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot unpack ${gz}")
  endif()
  # A PSF1 file: 4 header bytes, then 256 glyphs of `height` bytes.
  math(EXPR length "256 * ${height}")
  file(READ ${raw} hex OFFSET 4 LIMIT ${length} HEX)
  set(${outVar} ${hex} PARENT_SCOPE)
endfunction()

# Replaces glyph `code` (of `height` bytes) in `base` by glyph `from` of `other`.
function(RipTakeGlyph baseVar other height code from)
  math(EXPR at "${code} * ${height} * 2")
  math(EXPR src "${from} * ${height} * 2")
  math(EXPR len "${height} * 2")
  math(EXPR after "${at} + ${len}")
  string(SUBSTRING "${${baseVar}}" 0 ${at} head)
  string(SUBSTRING "${${baseVar}}" ${after} -1 tail)
  string(SUBSTRING "${other}" ${src} ${len} glyph)
  set(${baseVar} "${head}${glyph}${tail}" PARENT_SCOPE)
endfunction()

function(RipCp437Glyphs height outVar)
  if(height EQUAL 8)
    set(suffix 8x8)
  else()
    set(suffix 8x${height})
  endif()
  RipReadPsfGlyphs(cp865-${suffix} ${height} base)
  RipReadPsfGlyphs(cp850-${suffix} ${height} other)
  # 0x9B cent, 0x9D yen, 0xAF right guillemet: cp850 has them at 0xBD, 0xBE, 0xAF.
  RipTakeGlyph(base "${other}" ${height} 155 189)
  RipTakeGlyph(base "${other}" ${height} 157 190)
  RipTakeGlyph(base "${other}" ${height} 175 175)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${base}")
  set(${outVar} "${bytes}" PARENT_SCOPE)
endfunction()

function(EmbedRipFonts dir)
  file(MAKE_DIRECTORY ${dir})
  RipCp437Glyphs(8 glyphs8)
  RipCp437Glyphs(14 glyphs14)
  file(WRITE ${dir}/bitmap_font_data.cpp.new
    "// Generated from console-data's fonts (GPL-2); see rip/embed_fonts.cmake.\n"
    "#include \"bitmap_font.h\"\n"
    "namespace rip {\n"
    "const unsigned char Glyphs8x8[256 * 8] = {${glyphs8}};\n"
    "const unsigned char Glyphs8x14[256 * 14] = {${glyphs14}};\n"
    "}  // namespace rip\n")
  set(text "// Generated from hershey-fonts-data; see rip/embed_fonts.cmake.\n")
  string(APPEND text "#include \"stroke_font.h\"\nnamespace rip {\n")
  foreach(font rowmant rowmans futuram gothiceng scripts futural scriptc rowmand timesrb)
    set(jhf ${RIP_HERSHEY_FONTS}/${font}.jhf)
    if(NOT EXISTS ${jhf})
      message(FATAL_ERROR "${jhf} is missing: install the Debian package hershey-fonts-data")
    endif()
    file(READ ${jhf} data)
    # The table of "rowmant" is HersheyRowmant.
    string(SUBSTRING ${font} 0 1 initial)
    string(TOUPPER ${initial} initial)
    string(SUBSTRING ${font} 1 -1 rest)
    string(APPEND text "const char Hershey${initial}${rest}[] = R\"HERSHEY(${data})HERSHEY\";\n")
  endforeach()
  string(APPEND text "}  // namespace rip\n")
  file(WRITE ${dir}/stroke_font_data.cpp.new "${text}")
  # Only a changed table rebuilds.
  configure_file(${dir}/bitmap_font_data.cpp.new ${dir}/bitmap_font_data.cpp COPYONLY)
  configure_file(${dir}/stroke_font_data.cpp.new ${dir}/stroke_font_data.cpp COPYONLY)
endfunction()
