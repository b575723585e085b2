// Hand-written expressions for the value types that the definition syntax
// leaves to prose (numbers, dimensions, strings, identifiers) or that nearly
// every property calls (colours, math functions: see function_pieces.js).
//
// Every compiled property expression carries the pieces it uses as named
// groups in a "(?(DEFINE)...)" block and calls them with "(?&name)". The
// pieces here are such groups; a piece may call others. Written in PCRE
// syntax without {m,n} quantifiers.

import { colorPieces, mathPieces } from './function_pieces.js';

// What may stand before a token: white space, the start of the value, or a
// character that itself separates (a comma, slash, parenthesis, bracket or
// operator).
export const SEP_BODY = String.raw`\s+|(?<=[(,/)+*=<>:%[\]])\s*|^`;
export const SEP = '(?&s)';

export const MATH_FUNCTIONS = ['calc', '-webkit-calc', '-moz-calc', 'min', 'max', 'clamp', 'round', 'mod', 'rem',
  'sin', 'cos', 'tan', 'asin', 'acos', 'atan', 'atan2', 'pow', 'sqrt', 'hypot', 'log', 'exp', 'abs', 'sign',
  'calc-size', 'anchor', 'anchor-size', 'attr', 'progress', 'media-progress', 'container-progress', 'random',
  'random-item', 'sibling-count', 'sibling-index', 'if', 'env', 'var'];

export const UNITS = {
  length: String.raw`px|cm|mm|q|in|pt|pc|r?em|r?ex|r?cap|r?ch|r?ic|r?lh|[sld]?v(?:w|h|i|b|min|max)|cq(?:w|h|i|b|min|max)`,
  angle: 'deg|grad|rad|turn',
  time: 'm?s',
  frequency: 'k?hz',
  resolution: 'dpi|dpcm|dppx|x',
  flex: 'fr',
};

export const NAMED_COLORS = ('aliceblue antiquewhite aqua aquamarine azure beige bisque black blanchedalmond blue ' +
  'blueviolet brown burlywood cadetblue chartreuse chocolate coral cornflowerblue cornsilk crimson cyan darkblue ' +
  'darkcyan darkgoldenrod darkgray darkgreen darkgrey darkkhaki darkmagenta darkolivegreen darkorange darkorchid ' +
  'darkred darksalmon darkseagreen darkslateblue darkslategray darkslategrey darkturquoise darkviolet deeppink ' +
  'deepskyblue dimgray dimgrey dodgerblue firebrick floralwhite forestgreen fuchsia gainsboro ghostwhite gold ' +
  'goldenrod gray green greenyellow grey honeydew hotpink indianred indigo ivory khaki lavender lavenderblush ' +
  'lawngreen lemonchiffon lightblue lightcoral lightcyan lightgoldenrodyellow lightgray lightgreen lightgrey ' +
  'lightpink lightsalmon lightseagreen lightskyblue lightslategray lightslategrey lightsteelblue lightyellow lime ' +
  'limegreen linen magenta maroon mediumaquamarine mediumblue mediumorchid mediumpurple mediumseagreen ' +
  'mediumslateblue mediumspringgreen mediumturquoise mediumvioletred midnightblue mintcream mistyrose moccasin ' +
  'navajowhite navy oldlace olive olivedrab orange orangered orchid palegoldenrod palegreen paleturquoise ' +
  'palevioletred papayawhip peachpuff peru pink plum powderblue purple rebeccapurple red rosybrown royalblue ' +
  'saddlebrown salmon sandybrown seagreen seashell sienna silver skyblue slateblue slategray slategrey snow ' +
  'springgreen steelblue tan teal thistle tomato turquoise violet wheat white whitesmoke yellow yellowgreen').split(' ');

export const SYSTEM_COLORS = ('AccentColor AccentColorText ActiveText ButtonBorder ButtonFace ButtonText Canvas ' +
  'CanvasText Field FieldText GrayText Highlight HighlightText LinkText Mark MarkText SelectedItem SelectedItemText ' +
  'VisitedText ActiveBorder ActiveCaption AppWorkspace Background ButtonHighlight ButtonShadow CaptionText ' +
  'InactiveBorder InactiveCaption InactiveCaptionText InfoBackground InfoText Menu MenuText Scrollbar ' +
  'ThreeDDarkShadow ThreeDFace ThreeDHighlight ThreeDLightShadow ThreeDShadow Window WindowFrame WindowText').split(' ');

export const COLOR_FUNCTIONS = ['rgb', 'rgba', 'hsl', 'hsla', 'hwb', 'lab', 'lch', 'oklab', 'oklch', 'color',
  'color-mix', 'light-dark', 'contrast-color', 'device-cmyk', 'alpha'];

// The two that are not a named colour first: keyword lists show them before the names.
export const COLOR_KEYWORDS = ['transparent', 'currentcolor', ...NAMED_COLORS, ...SYSTEM_COLORS];

// Longest names first, so an alternative never stops inside a longer name.
export function wordAlternatives(words) {
  const sorted = [...new Set(words.map((w) => w.toLowerCase()))].sort((a, b) => b.length - a.length || (a < b ? -1 : 1));
  return sorted.map((w) => w.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('|');
}

const H = '[0-9a-f]';
const HEX_COLOR = `#${H}${H}${H}(?:${H}(?:${H}${H}(?:${H}${H})?)?)?`;
const ALL_UNITS = Object.values(UNITS).join('|');
const IDENT_CHAR = String.raw`(?:[\w-]|[^\x00-\x7f]|\\.)`;

const BALANCED_RUN = String.raw`(?:[^()"']++|(?&str)|(?&b))++`;

// A number with one of the units, or a math function; atomic, since what
// follows a token never makes a shorter reading of it right.
const dim = (units, zero) => `(?>(?&n)(?:${units})${zero ? '|(?&z)' : ''}|(?&m))`;

// The numeric types as pieces: properties name them many times.
const NUMERIC_PIECES = {
  len: dim(UNITS.length, true),
  lp: dim(`${UNITS.length}|%`, true),
  ang: dim(UNITS.angle, true),
  ap: dim(`${UNITS.angle}|%`, true),
  tim: dim(UNITS.time, false),
  tp: dim(`${UNITS.time}|%`, false),
  frq: dim(UNITS.frequency, false),
  res: dim(UNITS.resolution, false),
  flx: dim(UNITS.flex, false),
};

// The named pieces: id -> body. Ids are short since every expression repeats them.
export const PIECES = {
  s: SEP_BODY,
  b: String.raw`\((?:[^()"']++|"(?:[^"\\]|\\.)*+"|'(?:[^'\\]|\\.)*+'|(?&b))*+\)`,
  n: String.raw`(?>[+-]?(?:\d+(?:\.\d+)?|\.\d+)(?:e[+-]?\d+)?)`,
  z: String.raw`[+-]?(?:0+\.?0*|\.0+)`,
  ...mathPieces(ALL_UNITS),
  str: String.raw`"(?:[^"\\\n]|\\.)*+"|'(?:[^'\\\n]|\\.)*+'`,
  id: String.raw`-?(?:[a-z_]|[^\x00-\x7f]|\\.)${IDENT_CHAR}*+|--${IDENT_CHAR}*+`,
  url: String.raw`url\(\s*(?:(?&str)|[^"'()\s]*+)\s*\)|src(?&b)`,
  ...colorPieces(HEX_COLOR, wordAlternatives(COLOR_KEYWORDS)),
  ...NUMERIC_PIECES,
  // One token of any kind, for types the data describes only in prose.
  any: String.raw`(?&str)|(?&url)|[\w-]+(?&b)|(?&b)|[^\s,/()"']++`,
};

// name -> { body (one token, without separator), and what it adds to a loose
// form; wholeKeywords: each of its keywords is a whole value by itself, for
// the keyword lists }
export const BASE_TYPES = {
  'number': { body: '(?&n)|(?&m)', numeric: true },
  'integer': { body: String.raw`[+-]?\d+|(?&m)`, numeric: true },
  'zero': { body: '(?&z)' },
  'length': { body: '(?&len)', numeric: true },
  'percentage': { body: '(?&n)%|(?&m)', numeric: true },
  'length-percentage': { body: '(?&lp)', numeric: true },
  'angle': { body: '(?&ang)', numeric: true },
  'angle-percentage': { body: '(?&ap)', numeric: true },
  'time': { body: '(?&tim)', numeric: true },
  'time-percentage': { body: '(?&tp)', numeric: true },
  'frequency': { body: '(?&frq)', numeric: true },
  'resolution': { body: '(?&res)', numeric: true },
  'flex': { body: '(?&flx)', numeric: true },
  'dimension': { body: '(?&n)[a-z]++|(?&m)', numeric: true },
  'alpha-value': { body: '(?&n)%?|(?&m)', numeric: true },
  'string': { body: '(?&str)', string: true },
  'url': { body: '(?&url)', url: true },
  'ident': { body: '(?&id)', ident: true },
  'custom-ident': { body: '(?&id)', ident: true },
  'dashed-ident': { body: `--${IDENT_CHAR}++`, ident: true },
  'custom-property-name': { body: `--${IDENT_CHAR}++`, ident: true },
  'hex-color': { body: HEX_COLOR, hash: true },
  'hash-token': { body: `#${IDENT_CHAR}++`, hash: true },
  'color': { body: '(?&col)', keywords: COLOR_KEYWORDS, functions: COLOR_FUNCTIONS, hash: true,
    wholeKeywords: true },
  'urange': { body: String.raw`u\+[0-9a-f?]++(?:-[0-9a-f]++)?`, ident: true },
  'an+b': { body: String.raw`[+-]?\d*n(?:\s*[+-]\s*\d+)?|[+-]?\d+|odd|even`, numeric: true },
  // Anything with balanced parentheses, so that it can stand inside a function.
  'declaration-value': { body: BALANCED_RUN, anything: true },
  'any-value': { body: BALANCED_RUN, anything: true },
  'calc-sum': { body: '(?&cs)', numeric: true },
  'color-interpolation-method': { body: '(?&cim)', keywords: ['in'] },
  'family-name': { body: String.raw`(?&str)|(?&id)(?:\s+(?&id))*+`, ident: true, string: true },
};

// The pieces a body calls.
export function callsOf(body) {
  return [...body.matchAll(/\(\?&(\w+)\)/g)].map((m) => m[1]);
}
