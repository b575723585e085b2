/* A small CSS level for the command-line tests. */
@units {
  length: ^-?[0-9.]+(px|em|%)?$;
  colour: ^#[0-9a-fA-F]+$,rgb-bytes,rgb-percentage;
  url: link;
}
@pseudo {
  pseudo-classes: hover focus first-child;
  pseudo-elements: before after;
}
@at-keywords {
  allow-line: @import;
  allow-line: @charset;
  allow-subset: @media;
  allow-block: @font-face;
  allow-line: @namespace;
  deny-line: @document;
}
@shorthand-properties {
  margin: margin-top, margin-right, margin-bottom, margin-left;
}
color, background-color, border-color { units: colour; enum: red, blue, green, black, white, transparent, inherit; }
margin, margin-top, margin-right, margin-bottom, margin-left, width { units: length; enum: auto, inherit; }
display { enum: block, inline, none; }
background, background-image { units: url; enum: none; }
font-family { units: colour; skip-check: yes; }
