/* A small CSS level for the inspector's tests: shorthands with dynamic
   sub-property lists (the border's rename its rows as values are added and
   go past four values, with no "max-values"), a special rule, the revert
   modes, a read-only value, value dialogs, drop-down lists of colours,
   cursors and border styles, and a pattern name. */
@units {
  length: ^-?[0-9.]+(px|em|%)$;
  colour: ^#[0-9a-fA-F]+$;
  integer: ^-?[0-9]+$;
}
@at-keywords {
  allow-line: @import;
  allow-subset: @media;
  allow-block: @page, @font-face;
}
@shorthand-properties {
  margin: margin-top, margin-right, margin-bottom, margin-left;
  border: border-width, border-style, border-color;
}
@dynamic-properties {
  margin-1: margin-top;
  margin-2: margin-top, margin-right;
  margin-3: margin-top, margin-right, margin-bottom;
  margin-4: margin-top, margin-right, margin-bottom, margin-left;
  border-1: border-style;
  border-2: border-width, border-style;
  border-3: border-width, border-style, border-color;
  border-4: border-width, border-style, border-color, border-image;
  border-5: border-width, border-style, border-color, border-image, border-radius;
}
@special-rules {
  @page-limited-by: size, margin;
  @page-properties: yes;
}
@group-file { default: "inspector.group"; }
@internal-settings { help-base-url: https://help.example/; help-base-local: props/; }

margin { units: length; enum: auto, inherit; multiple: yes; max-values: 4; about: "Space outside the border"; help: margin.html; }
margin-top, margin-right, margin-bottom, margin-left { units: length; enum: auto, inherit; default: 0; dialog: units-allowall; about: "One side's margin"; }
border { units: length, colour; enum: none, solid, dotted, thin; multiple: yes; about: "The border"; }
border-width { units: length; enum: thin, medium, thick; }
border-style { enum: none, solid, dotted; default: none; dialog: border-style; }
border-color { units: colour; enum: black, red, transparent; dialog: color; }
border-top-style { enum: none, hidden, dotted, dashed, solid, double, groove, ridge, inset, outset; }
color { units: colour; enum: black, red, white, blue, green, yellow, silver, navy, inherit; default: black; dialog: color; about: "Text colour"; }
cursor { enum: auto, default, crosshair, pointer, move, e-resize, n-resize, ne-resize, nw-resize, text, wait, help; sort-values: ascend; }
display { enum: block, inline, none, flex, -webkit-box; revertable: escape; about: "The box a rule makes"; }
width { units: length; enum: auto; revertable: validate; update: by-input; }
z-index { units: integer; enum: auto; read-only: yes; }
text-transform { enum: none, uppercase, lowercase, capitalize; sort-values: descend; }
size { units: length; enum: auto, portrait, landscape; }
secret { enum: a, b; visible: no; }
--* { skip-check: yes; about: "A custom property"; }
