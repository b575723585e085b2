/* CSS Level 2: the properties of CSS 2.1, the aural properties included.
   Written by hand from the CSS 2.1 property index; see README.md for how a
   definition is written. Regular expressions escape blanks, commas, quotes
   and slashes (\x20, \x2c, \x22, \x27, \x2f) since the file is read by the
   stylesheet parser. */

@internal-settings {
  help-base-local: help_system/;
}

@group-file {
  default: "CSS Level 2.group";
}

@common-types {
  generic-fonts: serif sans-serif cursive fantasy monospace;
  generic-voices: male female child;
  colors: aqua black blue fuchsia gray green lime maroon navy olive orange purple red silver teal white yellow;
  system-colors: ActiveBorder ActiveCaption AppWorkspace Background ButtonFace ButtonHighlight ButtonShadow ButtonText CaptionText GrayText Highlight HighlightText InactiveBorder InactiveCaption InactiveCaptionText InfoBackground InfoText Menu MenuText Scrollbar ThreeDDarkShadow ThreeDFace ThreeDHighlight ThreeDLightShadow ThreeDShadow Window WindowFrame WindowText;
  border-styles: none hidden dotted dashed solid double groove ridge inset outset;
  border-widths: thin medium thick;
  font-sizes: xx-small x-small small medium large x-large xx-large larger smaller;
  font-weights: normal bold bolder lighter 100 200 300 400 500 600 700 800 900;
  list-style-types: disc circle square decimal decimal-leading-zero lower-roman upper-roman lower-greek lower-latin upper-latin armenian georgian lower-alpha upper-alpha none;
  cursors: auto crosshair default pointer move e-resize ne-resize nw-resize n-resize se-resize sw-resize s-resize w-resize text wait help progress;
  system-fonts: caption icon menu message-box small-caption status-bar;
}

@units {
  length: (?i)^(?:[+-]?(?:\d+(?:\.\d+)?|\.\d+)(?:px|em|ex|in|cm|mm|pt|pc)|[+-]?0+(?:\.0+)?)$;
  length-positive: (?i)^(?:\+?(?:\d+(?:\.\d+)?|\.\d+)(?:px|em|ex|in|cm|mm|pt|pc)|[+-]?0+(?:\.0+)?)$;
  percentage: ^[+-]?(?:\d+(?:\.\d+)?|\.\d+)%$;
  percentage-positive: ^\+?(?:\d+(?:\.\d+)?|\.\d+)%$;
  number: ^[+-]?(?:\d+(?:\.\d+)?|\.\d+)$;
  number-positive: ^\+?(?:\d+(?:\.\d+)?|\.\d+)$;
  integer: decimal-all;
  integer-positive: decimal-positive;
  color: (?i)^#[0-9a-f][0-9a-f][0-9a-f](?:[0-9a-f][0-9a-f][0-9a-f])?$,(?i)^rgb\(\s*[+-]?\d+\s*\x2c\s*[+-]?\d+\s*\x2c\s*[+-]?\d+\s*\)$,(?i)^rgb\(\s*[+-]?(?:\d+(?:\.\d+)?|\.\d+)%\s*\x2c\s*[+-]?(?:\d+(?:\.\d+)?|\.\d+)%\s*\x2c\s*[+-]?(?:\d+(?:\.\d+)?|\.\d+)%\s*\)$;
  uri: link;
  string: string;
  angle: (?i)^[+-]?(?:\d+(?:\.\d+)?|\.\d+)(?:deg|grad|rad)$;
  time: (?i)^\+?(?:\d+(?:\.\d+)?|\.\d+)(?:ms|s)$;
  frequency: (?i)^\+?(?:\d+(?:\.\d+)?|\.\d+)(?:hz|khz)$;
  identifier: (?i)^-?[a-z_][\w-]*$;
  shape: (?i)^rect\(\s*(?:auto|[+-]?(?:\d+(?:\.\d+)?|\.\d+)(?:px|em|ex|in|cm|mm|pt|pc)|[+-]?0+(?:\.0+)?)(?:\s*\x2c\s*|\s+)(?:auto|[+-]?(?:\d+(?:\.\d+)?|\.\d+)(?:px|em|ex|in|cm|mm|pt|pc)|[+-]?0+(?:\.0+)?)(?:\s*\x2c\s*|\s+)(?:auto|[+-]?(?:\d+(?:\.\d+)?|\.\d+)(?:px|em|ex|in|cm|mm|pt|pc)|[+-]?0+(?:\.0+)?)(?:\s*\x2c\s*|\s+)(?:auto|[+-]?(?:\d+(?:\.\d+)?|\.\d+)(?:px|em|ex|in|cm|mm|pt|pc)|[+-]?0+(?:\.0+)?)\s*\)$;
  generated: string,link,(?i)^counter\(\s*-?[a-z_][\w-]*\s*(?:\x2c\s*[a-z-]+\s*)?\)$,(?i)^counters\(\s*-?[a-z_][\w-]*\s*\x2c\s*(?:\x22[^\x22]*\x22|\x27[^\x27]*\x27)\s*(?:\x2c\s*[a-z-]+\s*)?\)$,(?i)^attr\(\s*-?[a-z_][\w-]*\s*\)$;
  cursor-uri: (?i)^url\(\s*(?:\x22[^\x22]*\x22|\x27[^\x27]*\x27|[^\x22\x27\s\(\)]+)\s*\)\x2c?$;
  family-list: font-list;
  voice-list: (?i)^(?:\x22[^\x22]*\x22|\x27[^\x27]*\x27|-?[a-z_][\w-]*(?:\s+-?[a-z_][\w-]*)*)(?:\s*\x2c\s*(?:\x22[^\x22]*\x22|\x27[^\x27]*\x27|-?[a-z_][\w-]*(?:\s+-?[a-z_][\w-]*)*))*$;
  font: (?i)^(?:(?:normal|italic|oblique|small-caps|bold|bolder|lighter|[1-9]00)\s+)?(?:(?:normal|italic|oblique|small-caps|bold|bolder|lighter|[1-9]00)\s+)?(?:(?:normal|italic|oblique|small-caps|bold|bolder|lighter|[1-9]00)\s+)?(?:xx-small|x-small|small|medium|large|x-large|xx-large|larger|smaller|\+?(?:\d+(?:\.\d+)?|\.\d+)(?:px|em|ex|in|cm|mm|pt|pc|%)|0+(?:\.0+)?)(?:\s*\x2f\s*(?:normal|\+?(?:\d+(?:\.\d+)?|\.\d+)(?:px|em|ex|in|cm|mm|pt|pc|%)?|0+(?:\.0+)?))?\s+(?:\x22[^\x22]*\x22|\x27[^\x27]*\x27|-?[a-z_][\w-]*(?:\s+-?[a-z_][\w-]*)*)(?:\s*\x2c\s*(?:\x22[^\x22]*\x22|\x27[^\x27]*\x27|-?[a-z_][\w-]*(?:\s+-?[a-z_][\w-]*)*))*$;
}

@at-keywords {
  allow-subset: @media;
  allow-block: @page;
  allow-block: @font-face;
  allow-line: @import;
  allow-line: @charset;
  unknown-keywords: semicolon-reset;
}

@pseudo {
  pseudo-classes: first-child link visited hover active focus lang;
  pseudo-elements: first-line first-letter before after;
}

@special-rules {
  @page-limited-by: margin, margin-top, margin-right, margin-bottom, margin-left, size, marks, page-break-before, page-break-after, page-break-inside, orphans, widows;
  @page-pseudo-classes: first, left, right;
  @font-face-limited-by: font-family, font-style, font-variant, font-weight, font-size, src, unicode-range;
}

/* font is checked as a whole value: its size/line-height pair and its
   comma-separated family list are not tokens that sub-properties take. */
@shorthand-properties {
  background: background-color, background-image, background-repeat, background-attachment, background-position, background-position;
  border: border-width, border-style, border-color;
  border-top: border-top-width, border-top-style, border-top-color;
  border-right: border-right-width, border-right-style, border-right-color;
  border-bottom: border-bottom-width, border-bottom-style, border-bottom-color;
  border-left: border-left-width, border-left-style, border-left-color;
  border-color: border-top-color, border-right-color, border-bottom-color, border-left-color;
  border-style: border-top-style, border-right-style, border-bottom-style, border-left-style;
  border-width: border-top-width, border-right-width, border-bottom-width, border-left-width;
  cue: cue-before, cue-after;
  list-style: list-style-type, list-style-position, list-style-image;
  margin: margin-top, margin-right, margin-bottom, margin-left;
  outline: outline-color, outline-style, outline-width;
  padding: padding-top, padding-right, padding-bottom, padding-left;
  pause: pause-before, pause-after;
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
  border-style-1: border-top-style;
  border-style-2: border-top-style, border-right-style;
  border-style-3: border-top-style, border-right-style, border-bottom-style;
  border-style-4: border-top-style, border-right-style, border-bottom-style, border-left-style;
  border-color-1: border-top-color;
  border-color-2: border-top-color, border-right-color;
  border-color-3: border-top-color, border-right-color, border-bottom-color;
  border-color-4: border-top-color, border-right-color, border-bottom-color, border-left-color;
}

/* ---- Colour and background ---- */

color {
  units: color;
  enum: .colors, .system-colors, inherit;
  dialog: color;
  about: "Foreground colour of an element's text";
  help: css2/color.html;
}

background-color {
  units: color;
  enum: .colors, .system-colors, transparent, inherit;
  default: transparent;
  dialog: color;
  about: "Background colour of an element";
  help: css2/background-color.html;
}

background-image {
  units: uri;
  enum: none, inherit;
  default: none;
  dialog: css-image;
  about: "Background image of an element";
  help: css2/background-image.html;
}

background-repeat {
  enum: repeat, repeat-x, repeat-y, no-repeat, inherit;
  default: repeat;
  about: "Whether and how the background image is tiled";
  help: css2/background-repeat.html;
}

background-attachment {
  enum: scroll, fixed, inherit;
  default: scroll;
  about: "Whether the background image scrolls with the content or stays fixed to the viewport";
  help: css2/background-attachment.html;
}

background-position {
  units: percentage, length;
  enum: left, center, right, top, bottom, inherit;
  multiple: yes;
  max-values: 2;
  default: 0% 0%;
  dialog: units-allowall;
  about: "Initial position of the background image: horizontal, then vertical";
  help: css2/background-position.html;
}

background {
  units: color, uri, percentage, length;
  enum: .colors, .system-colors, transparent, none, repeat, repeat-x, repeat-y, no-repeat, scroll, fixed, left, center, right, top, bottom, inherit;
  multiple: yes;
  max-values: 6;
  dialog-shorthand-only: color;
  about: "Shorthand for the background colour, image, repetition, attachment and position";
  help: css2/background.html;
}

/* ---- Font ---- */

font-family {
  units: family-list;
  enum: inherit;
  dialog: font-face;
  about: "Prioritised list of font family names, ending best with a generic family";
  help: css2/font-family.html;
}

font-style {
  enum: normal, italic, oblique, inherit;
  default: normal;
  about: "Normal, italic or oblique faces";
  help: css2/font-style.html;
}

font-variant {
  enum: normal, small-caps, inherit;
  default: normal;
  about: "Normal or small-caps faces";
  help: css2/font-variant.html;
}

font-weight {
  enum: .font-weights, inherit;
  default: normal;
  about: "Weight (boldness) of the font";
  help: css2/font-weight.html;
}

font-size {
  units: length-positive, percentage-positive;
  enum: .font-sizes, inherit;
  default: medium;
  dialog: units-allowall-denynegative;
  about: "Size of the font, as the height of its em box";
  help: css2/font-size.html;
}

font {
  units: font;
  enum: .system-fonts, inherit;
  about: "Shorthand for font style, variant, weight, size, line height and family, or a system font";
  help: css2/font.html;
}

/* ---- Text ---- */

text-indent {
  units: length, percentage;
  enum: inherit;
  default: 0;
  dialog: units-allowall;
  about: "Indentation of the first line of text in a block";
  help: css2/text-indent.html;
}

text-align {
  enum: left, right, center, justify, inherit;
  about: "Horizontal alignment of the inline content of a block";
  help: css2/text-align.html;
}

text-decoration {
  enum: none, underline, overline, line-through, blink, inherit;
  multiple: yes;
  max-values: 4;
  default: none;
  about: "Lines drawn under, over or through the text";
  help: css2/text-decoration.html;
}

text-transform {
  enum: capitalize, uppercase, lowercase, none, inherit;
  default: none;
  about: "Capitalisation of the text";
  help: css2/text-transform.html;
}

letter-spacing {
  units: length;
  enum: normal, inherit;
  default: normal;
  dialog: units-allowall-denypercentage;
  about: "Extra space between characters";
  help: css2/letter-spacing.html;
}

word-spacing {
  units: length;
  enum: normal, inherit;
  default: normal;
  dialog: units-allowall-denypercentage;
  about: "Extra space between words";
  help: css2/word-spacing.html;
}

white-space {
  enum: normal, pre, nowrap, pre-wrap, pre-line, inherit;
  default: normal;
  about: "How white space inside the element is collapsed and where lines may wrap";
  help: css2/white-space.html;
}

line-height {
  units: number-positive, length-positive, percentage-positive;
  enum: normal, inherit;
  default: normal;
  dialog: units-allowall-denynegative-allowfloating;
  about: "Height of a line box: a number times the font size, a length or a percentage";
  help: css2/line-height.html;
}

vertical-align {
  units: length, percentage;
  enum: baseline, sub, super, top, text-top, middle, bottom, text-bottom, inherit;
  default: baseline;
  dialog: units-allowall;
  about: "Vertical position of an inline box or table cell content";
  help: css2/vertical-align.html;
}

direction {
  enum: ltr, rtl, inherit;
  default: ltr;
  about: "Base writing direction of blocks and the direction of embeddings";
  help: css2/direction.html;
}

unicode-bidi {
  enum: normal, embed, bidi-override, inherit;
  default: normal;
  about: "Embedding levels and overrides for the bidirectional algorithm";
  help: css2/unicode-bidi.html;
}

/* ---- Box ---- */

margin-top, margin-right, margin-bottom, margin-left {
  units: length, percentage;
  enum: auto, inherit;
  default: 0;
  dialog: units-allowall;
  about: "Width of the margin on one side of the box";
  help: css2/margin-top.html;
}

margin {
  units: length, percentage;
  enum: auto, inherit;
  multiple: yes;
  max-values: 4;
  dialog-shorthand-only: units-allowall;
  about: "Shorthand for the four margins: top, right, bottom, left";
  help: css2/margin.html;
}

padding-top, padding-right, padding-bottom, padding-left {
  units: length-positive, percentage-positive;
  enum: inherit;
  default: 0;
  dialog: units-allowall-denynegative;
  about: "Width of the padding on one side of the box";
  help: css2/padding-top.html;
}

padding {
  units: length-positive, percentage-positive;
  enum: inherit;
  multiple: yes;
  max-values: 4;
  dialog-shorthand-only: units-allowall-denynegative;
  about: "Shorthand for the four paddings: top, right, bottom, left";
  help: css2/padding.html;
}

width, height {
  units: length-positive, percentage-positive;
  enum: auto, inherit;
  default: auto;
  dialog: units-allowall-denynegative;
  about: "Content width or height of the box";
  help: css2/width.html;
}

min-width, min-height {
  units: length-positive, percentage-positive;
  enum: inherit;
  default: 0;
  dialog: units-allowall-denynegative;
  about: "Smallest content width or height of the box";
  help: css2/min-width.html;
}

max-width, max-height {
  units: length-positive, percentage-positive;
  enum: none, inherit;
  default: none;
  dialog: units-allowall-denynegative;
  about: "Largest content width or height of the box";
  help: css2/max-width.html;
}

display {
  enum: inline, block, list-item, inline-block, table, inline-table, table-row-group, table-header-group, table-footer-group, table-row, table-column-group, table-column, table-cell, table-caption, none, inherit;
  default: inline;
  about: "Kind of box the element generates";
  help: css2/display.html;
}

float {
  enum: left, right, none, inherit;
  default: none;
  about: "Shifts the box to the left or right, letting content flow around it";
  help: css2/float.html;
}

clear {
  enum: none, left, right, both, inherit;
  default: none;
  about: "Sides of the box that may not be next to an earlier float";
  help: css2/clear.html;
}

overflow {
  enum: visible, hidden, scroll, auto, inherit;
  default: visible;
  about: "Whether content that overflows the box is clipped or scrolled";
  help: css2/overflow.html;
}

visibility {
  enum: visible, hidden, collapse, inherit;
  default: visible;
  about: "Whether the box is rendered; hidden boxes still take their space";
  help: css2/visibility.html;
}

clip {
  units: shape;
  enum: auto, inherit;
  default: auto;
  dialog: clipping;
  about: "Visible region of an absolutely positioned box, as rect(top, right, bottom, left)";
  help: css2/clip.html;
}

/* ---- Border ---- */

border-top-width, border-right-width, border-bottom-width, border-left-width {
  units: length-positive;
  enum: .border-widths, inherit;
  default: medium;
  dialog: units-allowall-denypercentage-denynegative;
  about: "Width of the border on one side of the box";
  help: css2/border-top-width.html;
}

border-width {
  units: length-positive;
  enum: .border-widths, inherit;
  multiple: yes;
  max-values: 4;
  dialog-shorthand-only: units-allowall-denypercentage-denynegative;
  about: "Shorthand for the four border widths: top, right, bottom, left";
  help: css2/border-width.html;
}

border-top-style, border-right-style, border-bottom-style, border-left-style {
  enum: .border-styles, inherit;
  default: none;
  dialog: border-style;
  about: "Line style of the border on one side of the box";
  help: css2/border-top-style.html;
}

border-style {
  enum: .border-styles, inherit;
  multiple: yes;
  max-values: 4;
  dialog-shorthand-only: border-style;
  about: "Shorthand for the four border styles: top, right, bottom, left";
  help: css2/border-style.html;
}

border-top-color, border-right-color, border-bottom-color, border-left-color {
  units: color;
  enum: .colors, .system-colors, transparent, inherit;
  dialog: color;
  about: "Colour of the border on one side of the box";
  help: css2/border-top-color.html;
}

border-color {
  units: color;
  enum: .colors, .system-colors, transparent, inherit;
  multiple: yes;
  max-values: 4;
  dialog-shorthand-only: color;
  about: "Shorthand for the four border colours: top, right, bottom, left";
  help: css2/border-color.html;
}

border-top, border-right, border-bottom, border-left {
  units: length-positive, color;
  enum: .border-widths, .border-styles, .colors, .system-colors, transparent, inherit;
  multiple: yes;
  max-values: 3;
  dialog: border-all;
  about: "Shorthand for the width, style and colour of the border on one side";
  help: css2/border-top.html;
}

border {
  units: length-positive, color;
  enum: .border-widths, .border-styles, .colors, .system-colors, transparent, inherit;
  multiple: yes;
  max-values: 3;
  dialog: border-all;
  about: "Shorthand for the width, style and colour of all four borders";
  help: css2/border.html;
}

outline-width {
  units: length-positive;
  enum: .border-widths, inherit;
  default: medium;
  dialog: units-allowall-denypercentage-denynegative;
  about: "Width of the outline drawn around the box";
  help: css2/outline-width.html;
}

outline-style {
  enum: none, dotted, dashed, solid, double, groove, ridge, inset, outset, inherit;
  default: none;
  dialog: border-style;
  about: "Line style of the outline drawn around the box";
  help: css2/outline-style.html;
}

outline-color {
  units: color;
  enum: .colors, .system-colors, invert, inherit;
  default: invert;
  dialog: color;
  about: "Colour of the outline drawn around the box";
  help: css2/outline-color.html;
}

outline {
  units: length-positive, color;
  enum: .border-widths, none, dotted, dashed, solid, double, groove, ridge, inset, outset, .colors, .system-colors, invert, inherit;
  multiple: yes;
  max-values: 3;
  dialog: outline-all;
  about: "Shorthand for the colour, style and width of the outline";
  help: css2/outline.html;
}

/* ---- Positioning ---- */

position {
  enum: static, relative, absolute, fixed, inherit;
  default: static;
  about: "Positioning scheme of the box";
  help: css2/position.html;
}

top, right, bottom, left {
  units: length, percentage;
  enum: auto, inherit;
  default: auto;
  dialog: units-allowall;
  about: "Offset of a positioned box from the edge of its containing block";
  help: css2/top.html;
}

z-index {
  units: integer;
  enum: auto, inherit;
  default: auto;
  about: "Stack level of a positioned box";
  help: css2/z-index.html;
}

/* ---- Lists ---- */

list-style-type {
  enum: .list-style-types, inherit;
  default: disc;
  about: "Marker of list items";
  help: css2/list-style-type.html;
}

list-style-image {
  units: uri;
  enum: none, inherit;
  default: none;
  dialog: css-image;
  about: "Image used as the marker of list items";
  help: css2/list-style-image.html;
}

list-style-position {
  enum: inside, outside, inherit;
  default: outside;
  about: "Whether the marker sits inside or outside the principal box";
  help: css2/list-style-position.html;
}

list-style {
  units: uri;
  enum: .list-style-types, inside, outside, inherit;
  multiple: yes;
  max-values: 3;
  about: "Shorthand for the list marker type, position and image";
  help: css2/list-style.html;
}

/* ---- Tables ---- */

caption-side {
  enum: top, bottom, inherit;
  default: top;
  about: "Position of a table caption: above or below the table";
  help: css2/caption-side.html;
}

table-layout {
  enum: auto, fixed, inherit;
  default: auto;
  about: "Table layout algorithm: automatic or fixed";
  help: css2/table-layout.html;
}

border-collapse {
  enum: collapse, separate, inherit;
  default: separate;
  about: "Whether table cell borders are collapsed or kept separate";
  help: css2/border-collapse.html;
}

border-spacing {
  units: length-positive;
  enum: inherit;
  multiple: yes;
  max-values: 2;
  default: 0;
  dialog: units-allowall-denypercentage-denynegative;
  about: "Distance between the borders of adjacent cells: horizontal, then vertical";
  help: css2/border-spacing.html;
}

empty-cells {
  enum: show, hide, inherit;
  default: show;
  about: "Whether borders and backgrounds of empty cells are drawn";
  help: css2/empty-cells.html;
}

/* ---- Generated content ---- */

content {
  units: generated;
  enum: normal, none, open-quote, close-quote, no-open-quote, no-close-quote, inherit;
  multiple: yes;
  default: normal;
  dialog: quoted-string;
  about: "Content generated by the :before and :after pseudo-elements";
  help: css2/content.html;
}

quotes {
  units: string;
  enum: none, inherit;
  multiple: yes;
  dialog: quoted-string;
  about: "Pairs of quotation marks for open-quote and close-quote";
  help: css2/quotes.html;
}

counter-reset {
  units: identifier, integer;
  enum: none, inherit;
  multiple: yes;
  default: none;
  about: "Counters reset on this element, each with an optional value";
  help: css2/counter-reset.html;
}

counter-increment {
  units: identifier, integer;
  enum: none, inherit;
  multiple: yes;
  default: none;
  about: "Counters incremented on this element, each with an optional amount";
  help: css2/counter-increment.html;
}

/* ---- User interface ---- */

cursor {
  units: cursor-uri;
  enum: .cursors, inherit;
  multiple: yes;
  default: auto;
  dialog: css-cursor-ie;
  about: "Mouse cursor shown over the element: images to try, then a keyword";
  help: css2/cursor.html;
}

/* ---- Paged media ---- */

page-break-before, page-break-after {
  enum: auto, always, avoid, left, right, inherit;
  default: auto;
  about: "Page breaks before or after the box";
  help: css2/page-break-before.html;
}

page-break-inside {
  enum: avoid, auto, inherit;
  default: auto;
  about: "Whether a page break may fall inside the box";
  help: css2/page-break-inside.html;
}

orphans {
  units: integer-positive;
  enum: inherit;
  default: 2;
  about: "Fewest lines of a paragraph left at the bottom of a page";
  help: css2/orphans.html;
}

widows {
  units: integer-positive;
  enum: inherit;
  default: 2;
  about: "Fewest lines of a paragraph left at the top of a page";
  help: css2/widows.html;
}

/* ---- Aural ---- */

volume {
  units: number-positive, percentage-positive;
  enum: silent, x-soft, soft, medium, loud, x-loud, inherit;
  default: medium;
  about: "Median volume of the spoken waveform";
  help: css2/volume.html;
}

speak {
  enum: normal, none, spell-out, inherit;
  default: normal;
  about: "Whether and how text is rendered aurally";
  help: css2/speak.html;
}

pause-before, pause-after {
  units: time, percentage-positive;
  enum: inherit;
  default: 0;
  about: "Pause before or after speaking the element's content";
  help: css2/pause-before.html;
}

pause {
  units: time, percentage-positive;
  enum: inherit;
  multiple: yes;
  max-values: 2;
  about: "Shorthand for the pauses before and after an element";
  help: css2/pause.html;
}

cue-before, cue-after {
  units: uri;
  enum: none, inherit;
  default: none;
  dialog: css-sound;
  about: "Sound played before or after the element";
  help: css2/cue-before.html;
}

cue {
  units: uri;
  enum: none, inherit;
  multiple: yes;
  max-values: 2;
  dialog-shorthand-only: css-sound;
  about: "Shorthand for the sounds played before and after an element";
  help: css2/cue.html;
}

play-during {
  units: uri;
  enum: mix, repeat, auto, none, inherit;
  multiple: yes;
  max-values: 3;
  default: auto;
  dialog: css-sound;
  about: "Background sound played while the element's content is spoken";
  help: css2/play-during.html;
}

azimuth {
  units: angle;
  enum: left-side, far-left, left, center-left, center, center-right, right, far-right, right-side, behind, leftwards, rightwards, inherit;
  multiple: yes;
  max-values: 2;
  default: center;
  about: "Horizontal direction the sound comes from";
  help: css2/azimuth.html;
}

elevation {
  units: angle;
  enum: below, level, above, higher, lower, inherit;
  default: level;
  about: "Vertical direction the sound comes from";
  help: css2/elevation.html;
}

speech-rate {
  units: number-positive;
  enum: x-slow, slow, medium, fast, x-fast, faster, slower, inherit;
  default: medium;
  about: "Speaking rate in words per minute";
  help: css2/speech-rate.html;
}

voice-family {
  units: voice-list;
  enum: .generic-voices, inherit;
  about: "Prioritised list of voice family names";
  help: css2/voice-family.html;
}

pitch {
  units: frequency;
  enum: x-low, low, medium, high, x-high, inherit;
  default: medium;
  about: "Average pitch of the speaking voice";
  help: css2/pitch.html;
}

pitch-range {
  units: number-positive;
  enum: inherit;
  default: 50;
  about: "Variation in average pitch, from 0 (flat) to 100";
  help: css2/pitch-range.html;
}

stress {
  units: number-positive;
  enum: inherit;
  default: 50;
  about: "Height of the local peaks in the intonation contour, from 0 to 100";
  help: css2/stress.html;
}

richness {
  units: number-positive;
  enum: inherit;
  default: 50;
  about: "Richness, or brightness, of the speaking voice, from 0 to 100";
  help: css2/richness.html;
}

speak-punctuation {
  enum: code, none, inherit;
  default: none;
  about: "Whether punctuation is spoken or rendered as pauses";
  help: css2/speak-punctuation.html;
}

speak-numeral {
  enum: digits, continuous, inherit;
  default: continuous;
  about: "Whether numbers are spoken digit by digit or as whole numbers";
  help: css2/speak-numeral.html;
}

speak-header {
  enum: once, always, inherit;
  default: once;
  about: "Whether table headers are spoken once or before every cell";
  help: css2/speak-header.html;
}

/* ---- Descriptors of @page and @font-face ---- */

size {
  units: length-positive;
  enum: auto, portrait, landscape, inherit;
  multiple: yes;
  max-values: 2;
  visible: no;
  about: "Size and orientation of the page box (@page)";
  help: css2/size.html;
}

marks {
  enum: crop, cross, none, inherit;
  multiple: yes;
  max-values: 2;
  visible: no;
  about: "Crop and cross marks outside the page box (@page)";
  help: css2/marks.html;
}

src {
  skip-check: yes;
  visible: no;
  about: "Where a downloadable font is found (@font-face)";
  help: css2/src.html;
}

unicode-range {
  skip-check: yes;
  visible: no;
  about: "Characters a downloadable font covers (@font-face)";
  help: css2/unicode-range.html;
}
