// Hand-written pieces for the functions every value can hold: math functions
// (inside any number, length, angle...) and colour functions. The data gives
// their arguments partly in prose (channel keywords of relative colours, the
// legacy comma forms), and they are called from so many properties that a
// compact form pays: every property expression carries the pieces it calls.
//
// Bodies are PCRE without {m,n} quantifiers; they call the base pieces n
// (number), id (identifier) and b (balanced parentheses) and each other.

// Math functions by argument form. Those whose arguments are not sums (or
// that are still drafts) keep balanced parentheses.
const MATH_ONE = String.raw`(?:-webkit-|-moz-)?calc|abs|sign|a?(?:sin|cos|tan)|sqrt|exp`;
const MATH_LIST = 'min|max|hypot';
const MATH_TWO = 'atan2|pow|mod|rem';
const MATH_LOOSE = String.raw`calc-size|anchor(?:-size)?|attr|(?:media-|container-)?progress|random(?:-item)?|calc-mix|if|env|var`;

const COMMA = String.raw`\s*,\s*`;

const atomic = (alternatives) => `(?>${alternatives.join('|')})`;

// units: every known unit as one alternation (without "%").
export function mathPieces(units) {
  const sum = '(?&cs)';  // takes the blanks around it
  const none = String.raw`\s*none\s*`;
  return {
    // A math function with its arguments, atomic as every function here: it
    // ends at its closing parenthesis, so no other way of matching it helps.
    m: atomic([
      String.raw`(?:${MATH_ONE})\(${sum}\)`,
      String.raw`(?:${MATH_LIST})\(${sum}(?:,${sum})*+\)`,
      String.raw`(?:${MATH_TWO})\(${sum},${sum}\)`,
      String.raw`log\(${sum}(?:,${sum})?\)`,
      String.raw`clamp\((?:${sum}|${none}),${sum},(?:${sum}|${none})\)`,
      String.raw`round\((?:\s*(?:nearest|up|down|to-zero|line-width)\s*,)?${sum}(?:,${sum})?\)`,
      String.raw`sibling-(?:count|index)\(\s*\)`,
      String.raw`(?:${MATH_LOOSE})(?&b)`,
    ]),
    // A sum or product of values with the blanks around it; "+" and "-" need
    // white space on both sides.
    cs: String.raw`\s*(?&cv)(?:(?:\s+[-+]\s+|\s*[*/]\s*)(?&cv))*+\s*`,
    // One operand: a number with a known unit or none, a constant, a channel
    // of a relative colour, a nested function or a parenthesised sum.
    cv: String.raw`(?&n)(?:${units}|%)?+|(?&m)|\(${sum}\)|-?(?:infinity|pi|e)|nan|(?&ck)`,
    // The channel keywords of relative colours ("from red" r g b, h s l, l c h...).
    ck: '(?:alpha|[rgbhslwacxyz])',
  };
}

const HUE_UNITS = 'deg|grad|rad|turn';
const PREDEFINED_SPACES = String.raw`srgb(?:-linear)?|display-p3(?:-linear)?|a98-rgb|prophoto-rgb|rec2020|rec2100-(?:pq|hlg|linear)|xyz(?:-d50|-d65)?`;
const MIX_SPACES = String.raw`${PREDEFINED_SPACES}|(?:ok)?lab|hsl|hwb|(?:ok)?lch|--[\w-]++`;

// keywords: the colour keywords as one alternation. One channel form serves
// every colour function: a form per function (hues only where a hue goes,
// percentages throughout or numbers throughout in the comma forms) would
// triple the compiled size of every property that takes a colour.
export function colorPieces(hex, keywords) {
  const open = String.raw`\(\s*`;
  const close = String.raw`\s*\)`;
  const from = String.raw`(?:from\s+(?&col)\s+)?`;
  const alpha = String.raw`(?:\s*/\s*(?&cn))?`;
  return {
    col: atomic([
      hex,
      // The comma forms of rgb() and hsl().
      String.raw`(?:rgb|hsl)a?${open}(?&cn)${COMMA}(?&cn)${COMMA}(?&cn)(?:${COMMA}(?&cn))?${close}`,
      // The blank-separated forms, relative colours included.
      String.raw`(?:rgba?|hsla?|hwb|(?:ok)?l(?:ab|ch))${open}${from}(?&cn)\s+(?&cn)\s+(?&cn)${alpha}${close}`,
      String.raw`color${open}${from}(?:(?:${PREDEFINED_SPACES})\s+(?&cn)\s+(?&cn)\s+(?&cn)|--[\w-]++(?:\s+(?&cn))+)${alpha}${close}`,
      String.raw`color-mix${open}(?:(?&cim)${COMMA})?(?&cmi)(?:${COMMA}(?&cmi))*+${close}`,
      String.raw`light-dark${open}(?&col)${COMMA}(?&col)${close}`,
      String.raw`alpha${open}from\s+(?&col)${alpha}${close}`,
      // Arguments still being designed: balanced parentheses.
      '(?:contrast-color|device-cmyk)(?&b)',
      `(?:${keywords})`,
    ]),
    // A channel: a number, percentage or hue, or none.
    cn: String.raw`(?&n)(?:%|${HUE_UNITS})?+|(?&m)|none|(?&ck)`,
    // A colour of color-mix() with its optional percentage, in either order.
    cmi: String.raw`(?&col)(?:\s+(?:(?&n)%|(?&m)))?|(?:(?&n)%|(?&m))\s+(?&col)`,
    // A colour interpolation method ("in oklch longer hue").
    cim: String.raw`in\s+(?:${MIX_SPACES})(?:\s+(?:shorter|longer|increasing|decreasing)\s+hue)?`,
  };
}
