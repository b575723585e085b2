/* The small level, with unknown at-rules kept as text. */
@include "small.lex";
@at-keywords { unknown-keywords: no-reset; }
