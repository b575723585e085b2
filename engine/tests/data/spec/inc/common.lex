color { enum: red, blue; dialog: color; about: The text colour; }
@include "never/expanded.lex";
