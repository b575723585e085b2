// Hand-written expressions for the value types that the definition syntax
// leaves to prose (numbers, dimensions, strings, identifiers) or that are
// better matched loosely (colour and image functions, math functions).
//
// Every compiled property expression carries the pieces it uses as named
// groups in a "(?(DEFINE)...)" block and calls them with "(?&name)". The
// pieces here are such groups; a piece may call others. Written in PCRE
// syntax without {m,n} quantifiers.

// What may stand before a token: white space, the start of the value, or a
// character that itself separates (a comma, slash, parenthesis or operator).
export const SEP_BODY = String.raw`\s+|(?<=[(,/)+*=<>:%])\s*|^`;
export const SEP = '(?&s)';

export const MATH_FUNCTIONS = ['calc', '-webkit-calc', '-moz-calc', 'min', 'max', 'clamp', 'round', 'mod', 'rem',
  'sin', 'cos', 'tan', 'asin', 'acos', 'atan', 'atan2', 'pow', 'sqrt', 'hypot', 'log', 'exp', 'abs', 'sign',
  'calc-size', 'anchor', 'anchor-size', 'attr', 'progress', 'media-progress', 'container-progress', 'random',
  'random-item', 'sibling-count', 'sibling-index', 'if', 'env', 'var'];
const MATH_ALTERNATIVES = String.raw`(?:-webkit-|-moz-)?calc(?:-size)?|min|max|clamp|round|mod|rem|a?(?:sin|cos|tan)|atan2|pow|sqrt|hypot|log|exp|abs|sign|anchor(?:-size)?|attr|(?:media-|container-)?progress|random(?:-item)?|sibling-(?:count|index)|if|env|var`;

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
  'color-mix', 'light-dark', 'contrast-color', 'device-cmyk'];

export const COLOR_KEYWORDS = [...NAMED_COLORS, ...SYSTEM_COLORS, 'transparent', 'currentcolor'];

export const IMAGE_FUNCTIONS = ['linear-gradient', 'radial-gradient', 'conic-gradient', 'repeating-linear-gradient',
  'repeating-radial-gradient', 'repeating-conic-gradient', '-webkit-linear-gradient', '-webkit-radial-gradient',
  '-webkit-repeating-linear-gradient', '-webkit-repeating-radial-gradient', '-moz-linear-gradient',
  '-moz-radial-gradient', '-moz-repeating-linear-gradient', '-moz-repeating-radial-gradient', '-o-linear-gradient',
  '-webkit-gradient', 'image-set', '-webkit-image-set', 'cross-fade', '-webkit-cross-fade', 'element',
  '-moz-element', 'image', 'paint', 'light-dark'];
const IMAGE_ALTERNATIVES = String.raw`(?:-webkit-|-moz-|-o-)?(?:repeating-)?(?:linear|radial|conic)-gradient|-webkit-gradient|(?:-webkit-)?(?:image-set|cross-fade)|(?:-moz-)?element|image|paint|light-dark`;

// Longest names first, so an alternative never stops inside a longer name.
export function wordAlternatives(words) {
  const sorted = [...new Set(words.map((w) => w.toLowerCase()))].sort((a, b) => b.length - a.length || (a < b ? -1 : 1));
  return sorted.map((w) => w.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('|');
}

const H = '[0-9a-f]';
const IDENT_CHAR = String.raw`(?:[\w-]|[^\x00-\x7f]|\\.)`;

// The named pieces: id -> body. Ids are short since every expression repeats them.
export const PIECES = {
  s: SEP_BODY,
  b: String.raw`\((?:[^()"']++|"(?:[^"\\]|\\.)*+"|'(?:[^'\\]|\\.)*+'|(?&b))*+\)`,
  n: String.raw`[+-]?(?:\d+(?:\.\d+)?|\.\d+)(?:e[+-]?\d+)?`,
  z: String.raw`[+-]?(?:0+\.?0*|\.0+)`,
  m: `(?:${MATH_ALTERNATIVES})(?&b)`,
  str: String.raw`"(?:[^"\\\n]|\\.)*+"|'(?:[^'\\\n]|\\.)*+'`,
  id: String.raw`-?(?:[a-z_]|[^\x00-\x7f]|\\.)${IDENT_CHAR}*+|--${IDENT_CHAR}*+`,
  url: String.raw`url\(\s*(?:(?&str)|[^"'()\s]*+)\s*\)|src(?&b)`,
  col: `#${H}${H}${H}(?:${H}(?:${H}${H}(?:${H}${H})?)?)?|(?:${COLOR_FUNCTIONS.join('|')})(?&b)|(?:${wordAlternatives(COLOR_KEYWORDS)})`,
  img: `(?&url)|(?:${IMAGE_ALTERNATIVES})(?&b)`,
  // One token of any kind, for types the data describes only in prose.
  any: String.raw`(?&str)|(?&url)|[\w-]+(?&b)|(?&b)|[^\s,/()"']++`,
};

const dim = (units, zero) => `(?&n)(?:${units})${zero ? '|(?&z)' : ''}|(?&m)`;

// name -> { body (one token, without separator), and what it adds to a loose form }
export const BASE_TYPES = {
  'number': { body: '(?&n)|(?&m)', numeric: true },
  'integer': { body: String.raw`[+-]?\d+|(?&m)`, numeric: true },
  'zero': { body: '(?&z)' },
  'length': { body: dim(UNITS.length, true), numeric: true },
  'percentage': { body: '(?&n)%|(?&m)', numeric: true },
  'length-percentage': { body: dim(`${UNITS.length}|%`, true), numeric: true },
  'angle': { body: dim(UNITS.angle, true), numeric: true },
  'angle-percentage': { body: dim(`${UNITS.angle}|%`, true), numeric: true },
  'time': { body: dim(UNITS.time, false), numeric: true },
  'time-percentage': { body: dim(`${UNITS.time}|%`, false), numeric: true },
  'frequency': { body: dim(UNITS.frequency, false), numeric: true },
  'resolution': { body: dim(UNITS.resolution, false), numeric: true },
  'flex': { body: dim(UNITS.flex, false), numeric: true },
  'dimension': { body: '(?&n)[a-z]++|(?&m)', numeric: true },
  'alpha-value': { body: '(?&n)%?|(?&m)', numeric: true },
  'string': { body: '(?&str)', string: true },
  'url': { body: '(?&url)', url: true },
  'ident': { body: '(?&id)', ident: true },
  'custom-ident': { body: '(?&id)', ident: true },
  'dashed-ident': { body: `--${IDENT_CHAR}++`, ident: true },
  'custom-property-name': { body: `--${IDENT_CHAR}++`, ident: true },
  'hex-color': { body: `#${H}${H}${H}(?:${H}(?:${H}${H}(?:${H}${H})?)?)?`, hash: true },
  'hash-token': { body: `#${IDENT_CHAR}++`, hash: true },
  'color': { body: '(?&col)', keywords: COLOR_KEYWORDS, functions: COLOR_FUNCTIONS, hash: true },
  'image': { body: '(?&img)', functions: IMAGE_FUNCTIONS, url: true },
  'urange': { body: String.raw`u\+[0-9a-f?]++(?:-[0-9a-f]++)?`, ident: true },
  'an+b': { body: String.raw`[+-]?\d*n(?:\s*[+-]\s*\d+)?|[+-]?\d+|odd|even`, numeric: true },
  'declaration-value': { body: String.raw`[\s\S]++`, anything: true },
  'any-value': { body: String.raw`[\s\S]++`, anything: true },
  'family-name': { body: String.raw`(?&str)|(?&id)(?:\s+(?&id))*+`, ident: true, string: true },
};

// Types that are families of functions; matched as any of those functions.
export const FUNCTION_FAMILIES = {
  'transform-function': ['matrix', 'matrix3d', 'translate', 'translate3d', 'translatex', 'translatey',
    'translatez', 'scale', 'scale3d', 'scalex', 'scaley', 'scalez', 'rotate', 'rotate3d', 'rotatex', 'rotatey',
    'rotatez', 'skew', 'skewx', 'skewy', 'perspective'],
  'filter-function': ['blur', 'brightness', 'contrast', 'drop-shadow', 'grayscale', 'hue-rotate', 'invert',
    'opacity', 'saturate', 'sepia'],
  'basic-shape': ['inset', 'xywh', 'rect', 'circle', 'ellipse', 'polygon', 'path', 'shape'],
  'gradient': IMAGE_FUNCTIONS.filter((f) => f.includes('gradient')),
};

// The pieces a body calls.
export function callsOf(body) {
  return [...body.matchAll(/\(\?&(\w+)\)/g)].map((m) => m[1]);
}
