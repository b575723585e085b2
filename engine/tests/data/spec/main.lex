/* A specification file that uses every part of the format. */
@units {
  length: ^-?[0-9.]+(px|em)$;
  integer: decimal-all;
  colour: ^#[0-9a-f]\x7b3\x7d$;
}
@units { ignored: never; }
@INCLUDE "inc/common.lex";
  @include (inc/missing.lex)
@common-types {
  generic-fonts: serif sans-serif monospace;
  border-style: none dotted solid;
  screen-fonts: &dynamic;
  printer-fonts: &dynamic;
  other: &dynamic;
}
@pseudo {
  pseudo-classes: hover focus first-child;
  pseudo-elements: before after first-line;
}
@at-keywords {
  allow-line: @import;
  allow-subset: @media;
  allow-block: @font-face;
  deny-line: @namespace;
  ignore-block: @page;
  unknown-keywords: no-reset;
}
@shorthand-properties {
  margin: margin-top, margin-right;
  font: self;
  border: BORDER;
}
@special-rules {
  @page-limited-by: margin, size;
  @page-pseudo-classes: first left right;
  @page-properties: yes;
  -limited-by: nothing;
}
@dynamic-properties {
  margin-2: margin-top, margin-right;
}
@group-file { default: "groups/levels.group"; }
@internal-settings { help-base-url: https://help.example/; help-base-local: props/; }
margin, margin-top margin-right {
  units: length, INTEGER;
  enum: auto, .border-style, inherit, 1.5, small\caps, "x y";
  enum-autocomplete: @common-types.generic-fonts;
  multiple: yes;
  max-values: 4;
  min-values: two;
  update: ON-LEAVE;
  sort-values: descend;
  revertable: escape;
  read-only: true;
  visible: no;
  about: "Space outside the border";
  help: margin.html;
  dialog: units-length, border-style;
  unknown-key: ignored;
  units: colour;
}
font-family { enum: url(lists/fonts.txt) trim lower-case delimited-by(";") ignore-chars(#) ignore-values(Wingdings); }
cursor { enum: url("lists/fonts.txt") no-parse; }
quotes { enum: url(lists/fonts.txt) relpace-returns-only; }
font-size { enum: url(lists/fonts.txt) first-char(":") last-char("!") trim upper-case; }
screen { enum: .other; }
font-name { enum: .screen-fonts, .printer-fonts; }

/* Descriptors of at-rules: not properties. */
@font-face src, font-display {
  units: length;
  enum: swap;
  about: "A descriptor";
}
@swash * {
  units: integer;
}
