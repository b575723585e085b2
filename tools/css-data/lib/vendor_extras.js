// Vendor names that browsers ship but that neither mdn-data nor the browser
// compatibility data lists, and the shipped value syntax of vendor names
// where the data has none or a different one. Every entry says why it is here;
// keep the list short: a name belongs here only when some browser ships it.

const DATE_TIME_FIELDS = ['ampm', 'day', 'hour', 'meridiem', 'millisecond', 'minute', 'month', 'second', 'week', 'year'];

// [name without colons, reason]
export const EXTRA_PSEUDO_ELEMENTS = [
  ['-moz-focus-inner', 'Firefox: the inner focus ring and padding of buttons'],
  ['-moz-focus-outer', 'Firefox: the focus ring around range inputs'],
  ['-moz-meter-bar', 'Firefox: the bar of <meter>'],
  ['-webkit-details-marker', 'Safari and Chrome: the disclosure triangle of <summary>'],
  ['-webkit-search-decoration', 'Safari and Chrome: the decoration at the start of search inputs'],
  ['-webkit-outer-spin-button', 'Safari and Chrome: the outer part of the spin buttons of number inputs'],
  ['-webkit-calendar-picker-indicator', 'Safari and Chrome: the calendar button of date inputs'],
  ['-webkit-clear-button', 'Chrome: the clear button of date inputs'],
  ['-webkit-color-swatch', 'Safari and Chrome: the colour swatch of colour inputs'],
  ['-webkit-color-swatch-wrapper', 'Safari and Chrome: the frame around the colour swatch of colour inputs'],
  ['-webkit-date-and-time-value', 'Safari: the value text of date and time inputs'],
  ['-webkit-datetime-edit', 'Safari and Chrome: the editable part of date and time inputs'],
  ['-webkit-datetime-edit-fields-wrapper', 'Safari and Chrome: the frame of the fields of date and time inputs'],
  ['-webkit-datetime-edit-text', 'Safari and Chrome: the separators between the fields of date and time inputs'],
  ...DATE_TIME_FIELDS.map((f) => [`-webkit-datetime-edit-${f}-field`, `Safari and Chrome: the ${f} field of date and time inputs`]),
  ['-webkit-contacts-auto-fill-button', 'Safari: the contact autofill button of text inputs'],
  ['-webkit-credentials-auto-fill-button', 'Safari: the password autofill button of text inputs'],
  ['-webkit-caps-lock-indicator', 'Safari: the caps lock sign of password inputs'],
  ['-webkit-textfield-decoration-container', 'Safari and Chrome: the frame of the buttons inside text inputs'],
  ['-webkit-list-button', 'Chrome: the drop-down button of inputs with a data list'],
];

// [name without colons, reason]
export const EXTRA_PSEUDO_CLASSES = [];

// Properties that browsers ship with a prefix and that no data set describes:
// { names, syntax, about, reason }. The first name names the definition.
export const EXTRA_PROPERTIES = [
  // Internet Explorer 10 shipped the flexible box layout of its time under
  // these names; they are still written next to the standard ones.
  { names: ['-ms-flex-align'], syntax: 'start | end | center | baseline | stretch',
    about: 'Alignment of flex items across the line (Internet Explorer 10; now align-items)',
    reason: 'shipped by Internet Explorer 10; in no data set' },
  { names: ['-ms-flex-item-align'], syntax: 'auto | start | end | center | baseline | stretch',
    about: 'Alignment of one flex item across the line (Internet Explorer 10; now align-self)',
    reason: 'shipped by Internet Explorer 10; in no data set' },
  { names: ['-ms-flex-line-pack'], syntax: 'start | end | center | justify | distribute | stretch',
    about: 'Alignment of the lines of a flex container (Internet Explorer 10; now align-content)',
    reason: 'shipped by Internet Explorer 10; in no data set' },
  { names: ['-ms-flex-pack'], syntax: 'start | end | center | justify | distribute',
    about: 'Alignment of flex items along the line (Internet Explorer 10; now justify-content)',
    reason: 'shipped by Internet Explorer 10; in no data set' },
  { names: ['-ms-flex-order'], syntax: '<integer>',
    about: 'Order of a flex item (Internet Explorer 10; now order)',
    reason: 'shipped by Internet Explorer 10; in no data set' },
  { names: ['-ms-flex-negative'], syntax: '<number [0,∞]>',
    about: 'Shrink factor of a flex item (Internet Explorer 10; now flex-shrink)',
    reason: 'shipped by Internet Explorer 10; in no data set' },
  { names: ['-ms-flex-preferred-size'], syntax: "<'flex-basis'>",
    about: 'Initial main size of a flex item (Internet Explorer 10; now flex-basis)',
    reason: 'shipped by Internet Explorer 10; in no data set' },
  { names: ['-ms-flex-wrap'], syntax: 'none | nowrap | wrap | wrap-reverse',
    about: 'Whether flex items wrap (Internet Explorer 10; now flex-wrap)',
    reason: 'shipped by Internet Explorer 10, with "none" for nowrap; in no data set' },
  { names: ['-ms-flex-flow'], syntax: "<'flex-direction'> || <'-ms-flex-wrap'>",
    about: 'Direction and wrapping of flex items (Internet Explorer 10; now flex-flow)',
    reason: 'shipped by Internet Explorer 10; in no data set' },
  // Internet Explorer 10 and 11 placed grid items with these names; the data
  // keeps only -ms-grid-columns and -ms-grid-rows.
  { names: ['-ms-grid-row'], syntax: '<integer [1,∞]>',
    about: 'The grid row of an item (Internet Explorer 10 and 11; now grid-row-start)',
    reason: 'shipped by Internet Explorer 10 and 11; in no data set' },
  { names: ['-ms-grid-column'], syntax: '<integer [1,∞]>',
    about: 'The grid column of an item (Internet Explorer 10 and 11; now grid-column-start)',
    reason: 'shipped by Internet Explorer 10 and 11; in no data set' },
  { names: ['-ms-grid-row-span'], syntax: '<integer [1,∞]>',
    about: 'The rows a grid item spans (Internet Explorer 10 and 11; now grid-row-end)',
    reason: 'shipped by Internet Explorer 10 and 11; in no data set' },
  { names: ['-ms-grid-column-span'], syntax: '<integer [1,∞]>',
    about: 'The columns a grid item spans (Internet Explorer 10 and 11; now grid-column-end)',
    reason: 'shipped by Internet Explorer 10 and 11; in no data set' },
  { names: ['-ms-grid-row-align'], syntax: 'start | end | center | stretch',
    about: 'Alignment of a grid item in its rows (Internet Explorer 10 and 11; now align-self)',
    reason: 'shipped by Internet Explorer 10 and 11; in no data set' },
  { names: ['-ms-grid-column-align'], syntax: 'start | end | center | stretch',
    about: 'Alignment of a grid item in its columns (Internet Explorer 10 and 11; now justify-self)',
    reason: 'shipped by Internet Explorer 10 and 11; in no data set' },
  { names: ['-ms-text-size-adjust'], syntax: 'none | auto | <percentage [0,∞]>',
    about: 'Text inflation on small screens (Internet Explorer and Edge on phones; now text-size-adjust)',
    reason: 'shipped by Internet Explorer and Edge for phones; the compatibility data records only -webkit- and -moz-' },
  // The data records these names as other names of font-smooth, whose
  // proposed values are not the ones the browsers take.
  { names: ['-webkit-font-smoothing'], syntax: 'auto | none | antialiased | subpixel-antialiased',
    about: 'Anti-aliasing of text (macOS)',
    reason: 'shipped by Chrome and Safari on macOS with these values, not those of font-smooth' },
  { names: ['-moz-osx-font-smoothing'], syntax: 'auto | grayscale',
    about: 'Anti-aliasing of text (Firefox on macOS)',
    reason: 'shipped by Firefox on macOS with these values, not those of font-smooth' },
];

// Prefixed properties the data lists without a value syntax (or with one the
// browsers exceed): name -> { syntax, reason }.
export const ALIAS_SYNTAXES = {
  '-webkit-background-clip': { syntax: '[ <visual-box> | border | padding | content | text ]#',
    reason: 'browsers take "text" (the reason the prefixed name is still written) and the old box words' },
  '-webkit-app-region': { syntax: 'none | drag | no-drag', reason: 'no data set gives its values' },
  '-webkit-border-horizontal-spacing': { syntax: '<length [0,∞]>', reason: 'no data set gives its values' },
  '-webkit-border-vertical-spacing': { syntax: '<length [0,∞]>', reason: 'no data set gives its values' },
  '-webkit-column-axis': { syntax: 'horizontal | vertical | auto', reason: 'no data set gives its values' },
  '-webkit-column-break-after': { syntax: 'auto | always | avoid | left | right | page | column | avoid-page | avoid-column | recto | verso',
    reason: 'no data set gives its values; those of page-break-after and column breaks' },
  '-webkit-column-break-before': { syntax: 'auto | always | avoid | left | right | page | column | avoid-page | avoid-column | recto | verso',
    reason: 'no data set gives its values; those of page-break-before and column breaks' },
  '-webkit-column-break-inside': { syntax: 'auto | avoid | avoid-page | avoid-column',
    reason: 'no data set gives its values; those of page-break-inside and column breaks' },
  '-webkit-column-progression': { syntax: 'normal | reverse', reason: 'no data set gives its values' },
  '-webkit-cursor-visibility': { syntax: 'auto | auto-hide', reason: 'no data set gives its values' },
  '-webkit-hyphenate-limit-after': { syntax: 'auto | <integer [0,∞]>', reason: 'no data set gives its values' },
  '-webkit-hyphenate-limit-before': { syntax: 'auto | <integer [0,∞]>', reason: 'no data set gives its values' },
  '-webkit-hyphenate-limit-lines': { syntax: 'no-limit | <integer [0,∞]>', reason: 'no data set gives its values' },
  '-webkit-line-align': { syntax: 'none | edges', reason: 'no data set gives its values' },
  '-webkit-line-box-contain': { syntax: 'none | [ block || inline || font || glyphs || replaced || inline-box || initial-letter ]',
    reason: 'no data set gives its values' },
  '-webkit-line-grid': { syntax: 'none | <custom-ident>', reason: 'no data set gives its values' },
  '-webkit-line-snap': { syntax: 'none | baseline | contain', reason: 'no data set gives its values' },
  '-webkit-locale': { syntax: 'auto | <string>', reason: 'no data set gives its values' },
  '-webkit-logical-height': { syntax: "<'block-size'>", reason: 'no data set gives its values; an older name of block-size' },
  '-webkit-logical-width': { syntax: "<'inline-size'>", reason: 'no data set gives its values; an older name of inline-size' },
  '-webkit-max-logical-height': { syntax: "<'max-block-size'>", reason: 'no data set gives its values; an older name of max-block-size' },
  '-webkit-max-logical-width': { syntax: "<'max-inline-size'>", reason: 'no data set gives its values; an older name of max-inline-size' },
  '-webkit-min-logical-height': { syntax: "<'min-block-size'>", reason: 'no data set gives its values; an older name of min-block-size' },
  '-webkit-min-logical-width': { syntax: "<'min-inline-size'>", reason: 'no data set gives its values; an older name of min-inline-size' },
  '-webkit-mask-source-type': { syntax: '[ auto | alpha | luminance ]#', reason: 'no data set gives its values; those of mask-mode' },
  '-webkit-nbsp-mode': { syntax: 'normal | space', reason: 'no data set gives its values' },
  '-webkit-perspective-origin-x': { syntax: '<length-percentage> | left | center | right', reason: 'no data set gives its values' },
  '-webkit-perspective-origin-y': { syntax: '<length-percentage> | top | center | bottom', reason: 'no data set gives its values' },
  '-webkit-rtl-ordering': { syntax: 'logical | visual', reason: 'no data set gives its values' },
  '-webkit-text-combine': { syntax: 'none | horizontal', reason: 'no data set gives its values; an older form of text-combine-upright' },
  '-webkit-text-decorations-in-effect': { syntax: 'none | [ underline || overline || line-through || blink ]',
    reason: 'no data set gives its values' },
  '-webkit-text-security': { syntax: 'none | circle | disc | square', reason: 'no data set gives its values' },
  '-webkit-text-zoom': { syntax: 'normal | reset', reason: 'no data set gives its values' },
  '-webkit-transform-origin-x': { syntax: '<length-percentage> | left | center | right', reason: 'no data set gives its values' },
  '-webkit-transform-origin-y': { syntax: '<length-percentage> | top | center | bottom', reason: 'no data set gives its values' },
  '-webkit-transform-origin-z': { syntax: '<length>', reason: 'no data set gives its values' },
  '-webkit-user-drag': { syntax: 'auto | none | element', reason: 'no data set gives its values' },
  alt: { syntax: 'none | [ <string> | <counter> | <attr()> ]+', reason: 'no data set gives its values' },
};

// Whole-value keywords browsers take for a property that no data set lists:
// property -> { keywords, reason }.
const MOZ_AVAILABLE = { keywords: ['-moz-available'],
  reason: "Firefox's name for stretch in inline sizes, which the data records only as -webkit-fill-available" };
export const EXTRA_KEYWORDS = {
  display: { keywords: ['-webkit-box', '-webkit-inline-box', '-moz-box', '-moz-inline-box'],
    reason: 'the flexible box layout that Safari, Chrome and Firefox shipped before the standard one' },
  width: MOZ_AVAILABLE,
  'min-width': MOZ_AVAILABLE,
  'max-width': MOZ_AVAILABLE,
  'inline-size': MOZ_AVAILABLE,
  'min-inline-size': MOZ_AVAILABLE,
  'max-inline-size': MOZ_AVAILABLE,
};
