// Value syntax that browsers accept but the data does not describe: forms the
// data has since narrowed, and those of older stylesheets such as the
// prefixed gradients (whose first argument is the side they start from,
// without "to") and prefixed image functions. A function given no syntax keeps
// balanced parentheses as its arguments (-webkit-gradient() has a form of its
// own that nobody writes by hand).

// Types whose syntax gains an alternative: name -> the alternative.
export const EXTRA_ALTERNATIVES = {
  image: '<-legacy-gradient> | <-webkit-image-set()> | <-webkit-cross-fade()> | <-moz-element()> | <light-dark-image>',
  // One radius for a circle, two for an ellipse, percentages included.
  'circle()': 'circle( <-shape-radius>? [ at <position> ]? )',
  'ellipse()': 'ellipse( [ <-shape-radius>{2} ]? [ at <position> ]? )',
};

// Types and functions the data does not define: name -> syntax.
export const MISSING_TYPES = {
  '-shape-radius': '<length-percentage [0,∞]> | closest-side | farthest-side',
  '-legacy-gradient': '<-webkit-gradient()> | <-legacy-linear-gradient> | <-legacy-radial-gradient>',
  '-legacy-linear-gradient': '-webkit-linear-gradient( <-legacy-linear-gradient-arguments> ) | '
    + '-webkit-repeating-linear-gradient( <-legacy-linear-gradient-arguments> ) | '
    + '-moz-linear-gradient( <-legacy-linear-gradient-arguments> ) | '
    + '-moz-repeating-linear-gradient( <-legacy-linear-gradient-arguments> ) | '
    + '-o-linear-gradient( <-legacy-linear-gradient-arguments> ) | '
    + '-o-repeating-linear-gradient( <-legacy-linear-gradient-arguments> )',
  '-legacy-linear-gradient-arguments': '[ <position> || <angle> ]? , <color-stop-list>',
  '-legacy-radial-gradient': '-webkit-radial-gradient( <-legacy-radial-gradient-arguments> ) | '
    + '-webkit-repeating-radial-gradient( <-legacy-radial-gradient-arguments> ) | '
    + '-moz-radial-gradient( <-legacy-radial-gradient-arguments> ) | '
    + '-moz-repeating-radial-gradient( <-legacy-radial-gradient-arguments> ) | '
    + '-o-radial-gradient( <-legacy-radial-gradient-arguments> ) | '
    + '-o-repeating-radial-gradient( <-legacy-radial-gradient-arguments> )',
  '-legacy-radial-gradient-arguments': '[ <position> , ]? [ [ [ <radial-shape> || <-legacy-radial-size> ] '
    + '| <length-percentage>{2} ] , ]? <color-stop-list>',
  '-legacy-radial-size': 'closest-side | closest-corner | farthest-side | farthest-corner | contain | cover',
  '-webkit-image-set()': '-webkit-image-set( <image-set-option># )',
};
