@include "inc/common.lex";
@include lists/fonts.txt
font-family { enum: url(lists/fonts.txt) trim lower-case delimited-by(";") ignore-chars(#) ignore-values(Arial); }
cursor { enum: url("lists/fonts.txt") no-parse; }
