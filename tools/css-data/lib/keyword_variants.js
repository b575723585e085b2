// Other forms of keywords inside values: browsers shipped some keywords with a
// prefix or under another name (-webkit-min-content, -ms-flexbox), and a
// value may hold them wherever it may hold the keyword itself. The grammar is
// rewritten so that each such keyword also accepts its other forms.

import { definitionSyntax } from 'css-tree';

// variants: Map lower-case keyword -> [other forms]. The syntax text with
// every such keyword widened to "[ keyword | form | ... ]", or the text
// itself when it holds none of them.
export function syntaxWithVariants(syntax, variants) {
  if (!syntax || !variants.size) return syntax;
  const lower = syntax.toLowerCase();
  if (![...variants.keys()].some((k) => lower.includes(k))) return syntax;
  let ast;
  try {
    ast = definitionSyntax.parse(syntax);
  } catch (e) {
    return syntax;
  }
  let changed = false;
  const widen = (n) => {
    if (n.type === 'Keyword') {
      const forms = variants.get(n.name.toLowerCase());
      if (!forms) return n;
      changed = true;
      const terms = [n, ...forms.map((f) => ({ type: 'Keyword', name: f }))];
      return { type: 'Group', terms, combinator: '|', disallowEmpty: false, explicit: true };
    }
    if (n.type === 'Group') n.terms = n.terms.map(widen);
    else if (n.type === 'Multiplier') n.term = widen(n.term);
    return n;
  };
  const out = widen(ast);
  return changed ? definitionSyntax.generate(out) : syntax;
}

// A name -> syntax map with the keywords widened in every entry.
export function mapWithVariants(map, variants) {
  const out = new Map();
  for (const [name, syntax] of map) out.set(name, syntaxWithVariants(syntax, variants));
  return out;
}

// Adds the forms of [{ key, form }] to a variants map.
export function addVariants(variants, list) {
  for (const { key, form } of list) {
    const k = key.toLowerCase();
    if (form.toLowerCase() === k) continue;
    if (!variants.has(k)) variants.set(k, []);
    if (!variants.get(k).includes(form)) variants.get(k).push(form);
  }
  return variants;
}
