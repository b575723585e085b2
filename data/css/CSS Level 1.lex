/* CSS Level 1: the properties of CSS level 1 (1996, revised 2008).
   Written by hand from the CSS1 property summary; see README.md for how a
   definition is written. Regular expressions escape blanks, commas, quotes
   and slashes (\x20, \x2c, \x22, \x27, \x2f) since the file is read by the
   stylesheet parser. CSS1 has no "inherit". */

@internal-settings {
  help-base-local: help_system/;
}

@group-file {
  default: "CSS Level 1.group";
}

@common-types {
  generic-fonts: serif sans-serif cursive fantasy monospace;
  colors: aqua black blue fuchsia gray green lime maroon navy olive purple red silver teal white yellow;
  border-styles: none dotted dashed solid double groove ridge inset outset;
  border-widths: thin medium thick;
  font-sizes: xx-small x-small small medium large x-large xx-large larger smaller;
  font-weights: normal bold bolder lighter 100 200 300 400 500 600 700 800 900;
  list-style-types: disc circle square decimal lower-roman upper-roman lower-alpha upper-alpha none;
}

@units {
  length: (?i)^(?:[+-]?(?:\d+(?:\.\d+)?|\.\d+)(?:px|em|ex|in|cm|mm|pt|pc)|[+-]?0+(?:\.0+)?)$;
  length-positive: (?i)^(?:\+?(?:\d+(?:\.\d+)?|\.\d+)(?:px|em|ex|in|cm|mm|pt|pc)|[+-]?0+(?:\.0+)?)$;
  percentage: ^[+-]?(?:\d+(?:\.\d+)?|\.\d+)%$;
  percentage-positive: ^\+?(?:\d+(?:\.\d+)?|\.\d+)%$;
  number-positive: ^\+?(?:\d+(?:\.\d+)?|\.\d+)$;
  color: (?i)^#[0-9a-f][0-9a-f][0-9a-f](?:[0-9a-f][0-9a-f][0-9a-f])?$,(?i)^rgb\(\s*[+-]?\d+\s*\x2c\s*[+-]?\d+\s*\x2c\s*[+-]?\d+\s*\)$,(?i)^rgb\(\s*[+-]?(?:\d+(?:\.\d+)?|\.\d+)%\s*\x2c\s*[+-]?(?:\d+(?:\.\d+)?|\.\d+)%\s*\x2c\s*[+-]?(?:\d+(?:\.\d+)?|\.\d+)%\s*\)$;
  uri: link;
  family-list: font-list;
  font: (?i)^(?:(?:normal|italic|oblique|small-caps|bold|bolder|lighter|[1-9]00)\s+)?(?:(?:normal|italic|oblique|small-caps|bold|bolder|lighter|[1-9]00)\s+)?(?:(?:normal|italic|oblique|small-caps|bold|bolder|lighter|[1-9]00)\s+)?(?:xx-small|x-small|small|medium|large|x-large|xx-large|larger|smaller|\+?(?:\d+(?:\.\d+)?|\.\d+)(?:px|em|ex|in|cm|mm|pt|pc|%)|0+(?:\.0+)?)(?:\s*\x2f\s*(?:normal|\+?(?:\d+(?:\.\d+)?|\.\d+)(?:px|em|ex|in|cm|mm|pt|pc|%)?|0+(?:\.0+)?))?\s+(?:\x22[^\x22]*\x22|\x27[^\x27]*\x27|-?[a-z_][\w-]*(?:\s+-?[a-z_][\w-]*)*)(?:\s*\x2c\s*(?:\x22[^\x22]*\x22|\x27[^\x27]*\x27|-?[a-z_][\w-]*(?:\s+-?[a-z_][\w-]*)*))*$;
}

@at-keywords {
  allow-line: @import;
  unknown-keywords: semicolon-reset;
}

@pseudo {
  pseudo-classes: link visited active;
  pseudo-elements: first-line first-letter;
}

/* font is checked as a whole value: its size/line-height pair and its
   comma-separated family list are not tokens that sub-properties take.
   CSS1 has no per-side colours and styles, so a side's border takes them
   from border-style and border-color. */
@shorthand-properties {
  background: background-color, background-image, background-repeat, background-attachment, background-position, background-position;
  border: border-width, border-style, border-color;
  border-top: border-top-width, border-style, border-color;
  border-right: border-right-width, border-style, border-color;
  border-bottom: border-bottom-width, border-style, border-color;
  border-left: border-left-width, border-style, border-color;
  border-width: border-top-width, border-right-width, border-bottom-width, border-left-width;
  list-style: list-style-type, list-style-image, list-style-position;
  margin: margin-top, margin-right, margin-bottom, margin-left;
  padding: padding-top, padding-right, padding-bottom, padding-left;
}

/* The sub-properties the inspector shows for a box shorthand with 1 to 4 values. */
@dynamic-properties {
  margin-1: margin-top;
  margin-2: margin-top, margin-right;
  margin-3: margin-top, margin-right, margin-bottom;
  margin-4: margin-top, margin-right, margin-bottom, margin-left;
  padding-1: padding-top;
  padding-2: padding-top, padding-right;
  padding-3: padding-top, padding-right, padding-bottom;
  padding-4: padding-top, padding-right, padding-bottom, padding-left;
  border-width-1: border-top-width;
  border-width-2: border-top-width, border-right-width;
  border-width-3: border-top-width, border-right-width, border-bottom-width;
  border-width-4: border-top-width, border-right-width, border-bottom-width, border-left-width;
}

/* ---- Font ---- */

font-family {
  units: family-list;
  dialog: font-face;
  about: "Prioritised list of font family names, ending best with a generic family";
  help: css1/font-family.html;
}

font-style {
  enum: normal, italic, oblique;
  default: normal;
  about: "Normal, italic or oblique faces";
  help: css1/font-style.html;
}

font-variant {
  enum: normal, small-caps;
  default: normal;
  about: "Normal or small-caps faces";
  help: css1/font-variant.html;
}

font-weight {
  enum: .font-weights;
  default: normal;
  about: "Weight (boldness) of the font";
  help: css1/font-weight.html;
}

font-size {
  units: length-positive, percentage-positive;
  enum: .font-sizes;
  default: medium;
  dialog: units-allowall-denynegative;
  about: "Size of the font";
  help: css1/font-size.html;
}

font {
  units: font;
  about: "Shorthand for font style, variant, weight, size, line height and family";
  help: css1/font.html;
}

/* ---- Colour and background ---- */

color {
  units: color;
  enum: .colors;
  dialog: color;
  about: "Foreground colour of an element's text";
  help: css1/color.html;
}

background-color {
  units: color;
  enum: .colors, transparent;
  default: transparent;
  dialog: color;
  about: "Background colour of an element";
  help: css1/background-color.html;
}

background-image {
  units: uri;
  enum: none;
  default: none;
  dialog: css-image;
  about: "Background image of an element";
  help: css1/background-image.html;
}

background-repeat {
  enum: repeat, repeat-x, repeat-y, no-repeat;
  default: repeat;
  about: "Whether and how the background image is tiled";
  help: css1/background-repeat.html;
}

background-attachment {
  enum: scroll, fixed;
  default: scroll;
  about: "Whether the background image scrolls with the content or stays fixed";
  help: css1/background-attachment.html;
}

background-position {
  units: percentage, length;
  enum: left, center, right, top, bottom;
  multiple: yes;
  max-values: 2;
  default: 0% 0%;
  dialog: units-allowall;
  about: "Initial position of the background image: horizontal, then vertical";
  help: css1/background-position.html;
}

background {
  units: color, uri, percentage, length;
  enum: .colors, transparent, none, repeat, repeat-x, repeat-y, no-repeat, scroll, fixed, left, center, right, top, bottom;
  multiple: yes;
  max-values: 6;
  dialog-shorthand-only: color;
  about: "Shorthand for the background colour, image, repetition, attachment and position";
  help: css1/background.html;
}

/* ---- Text ---- */

word-spacing {
  units: length;
  enum: normal;
  default: normal;
  dialog: units-allowall-denypercentage;
  about: "Extra space between words";
  help: css1/word-spacing.html;
}

letter-spacing {
  units: length;
  enum: normal;
  default: normal;
  dialog: units-allowall-denypercentage;
  about: "Extra space between characters";
  help: css1/letter-spacing.html;
}

text-decoration {
  enum: none, underline, overline, line-through, blink;
  multiple: yes;
  max-values: 4;
  default: none;
  about: "Lines drawn under, over or through the text";
  help: css1/text-decoration.html;
}

vertical-align {
  units: percentage;
  enum: baseline, sub, super, top, text-top, middle, bottom, text-bottom;
  default: baseline;
  about: "Vertical position of an inline element";
  help: css1/vertical-align.html;
}

text-transform {
  enum: capitalize, uppercase, lowercase, none;
  default: none;
  about: "Capitalisation of the text";
  help: css1/text-transform.html;
}

text-align {
  enum: left, right, center, justify;
  about: "Horizontal alignment of the text in a block";
  help: css1/text-align.html;
}

text-indent {
  units: length, percentage;
  default: 0;
  dialog: units-allowall;
  about: "Indentation of the first line of text in a block";
  help: css1/text-indent.html;
}

line-height {
  units: number-positive, length-positive, percentage-positive;
  enum: normal;
  default: normal;
  dialog: units-allowall-denynegative-allowfloating;
  about: "Distance between the baselines of two adjacent lines";
  help: css1/line-height.html;
}

/* ---- Box ---- */

margin-top, margin-right, margin-bottom, margin-left {
  units: length, percentage;
  enum: auto;
  default: 0;
  dialog: units-allowall;
  about: "Width of the margin on one side of the box";
  help: css1/margin-top.html;
}

margin {
  units: length, percentage;
  enum: auto;
  multiple: yes;
  max-values: 4;
  dialog-shorthand-only: units-allowall;
  about: "Shorthand for the four margins: top, right, bottom, left";
  help: css1/margin.html;
}

padding-top, padding-right, padding-bottom, padding-left {
  units: length-positive, percentage-positive;
  default: 0;
  dialog: units-allowall-denynegative;
  about: "Width of the padding on one side of the box";
  help: css1/padding-top.html;
}

padding {
  units: length-positive, percentage-positive;
  multiple: yes;
  max-values: 4;
  dialog-shorthand-only: units-allowall-denynegative;
  about: "Shorthand for the four paddings: top, right, bottom, left";
  help: css1/padding.html;
}

width {
  units: length-positive, percentage-positive;
  enum: auto;
  default: auto;
  dialog: units-allowall-denynegative;
  about: "Width of the element";
  help: css1/width.html;
}

height {
  units: length-positive;
  enum: auto;
  default: auto;
  dialog: units-allowall-denypercentage-denynegative;
  about: "Height of the element";
  help: css1/height.html;
}

float {
  enum: left, right, none;
  default: none;
  about: "Moves the element to the left or right, letting text wrap around it";
  help: css1/float.html;
}

clear {
  enum: none, left, right, both;
  default: none;
  about: "Sides of the element where no floating element may be";
  help: css1/clear.html;
}

/* ---- Border ---- */

border-top-width, border-right-width, border-bottom-width, border-left-width {
  units: length-positive;
  enum: .border-widths;
  default: medium;
  dialog: units-allowall-denypercentage-denynegative;
  about: "Width of the border on one side of the element";
  help: css1/border-top-width.html;
}

border-width {
  units: length-positive;
  enum: .border-widths;
  multiple: yes;
  max-values: 4;
  dialog-shorthand-only: units-allowall-denypercentage-denynegative;
  about: "Shorthand for the four border widths: top, right, bottom, left";
  help: css1/border-width.html;
}

border-color {
  units: color;
  enum: .colors;
  multiple: yes;
  max-values: 4;
  dialog: color;
  about: "Colour of the four borders: top, right, bottom, left";
  help: css1/border-color.html;
}

border-style {
  enum: .border-styles;
  multiple: yes;
  max-values: 4;
  default: none;
  dialog: border-style;
  about: "Line style of the four borders: top, right, bottom, left";
  help: css1/border-style.html;
}

border-top, border-right, border-bottom, border-left {
  units: length-positive, color;
  enum: .border-widths, .border-styles, .colors;
  multiple: yes;
  max-values: 3;
  dialog: border-all;
  about: "Shorthand for the width, style and colour of the border on one side";
  help: css1/border-top.html;
}

border {
  units: length-positive, color;
  enum: .border-widths, .border-styles, .colors;
  multiple: yes;
  max-values: 3;
  dialog: border-all;
  about: "Shorthand for the width, style and colour of all four borders";
  help: css1/border.html;
}

/* ---- Classification ---- */

display {
  enum: block, inline, list-item, none;
  default: block;
  about: "How the element is displayed: as a block, inline, a list item or not at all";
  help: css1/display.html;
}

white-space {
  enum: normal, pre, nowrap;
  default: normal;
  about: "How white space inside the element is handled";
  help: css1/white-space.html;
}

list-style-type {
  enum: .list-style-types;
  default: disc;
  about: "Marker of list items";
  help: css1/list-style-type.html;
}

list-style-image {
  units: uri;
  enum: none;
  default: none;
  dialog: css-image;
  about: "Image used as the marker of list items";
  help: css1/list-style-image.html;
}

list-style-position {
  enum: inside, outside;
  default: outside;
  about: "Whether the marker sits inside or outside the list item's box";
  help: css1/list-style-position.html;
}

list-style {
  units: uri;
  enum: .list-style-types, inside, outside;
  multiple: yes;
  max-values: 3;
  about: "Shorthand for the list marker type, image and position";
  help: css1/list-style.html;
}
