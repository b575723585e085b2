// Builds "CSS Level 3.lex" from the current property set.

import { SyntaxCompiler } from './syntax_regex.js';
import { lexRegex, lexText } from './lex_text.js';
import { atRules, currentProperties, moduleOf, pseudoNames, sources, typeKeywordVariants, typeSyntaxes } from './model.js';
import { BASE_TYPES } from './base_types.js';
import { PROSE_TYPES, buildDescriptors, descriptorRules, descriptorUnitLines, descriptorsByRule } from './descriptors.js';
import { addVariants, mapWithVariants, syntaxWithVariants } from './keyword_variants.js';
import { EXTRA_KEYWORDS } from './vendor_extras.js';
import { enumItems, sharedKeywordLists, sharedListLines } from './keyword_lists.js';

export const CSS_WIDE_KEYWORDS = ['inherit', 'initial', 'unset', 'revert', 'revert-layer'];
export const GENERIC_FONTS = ['serif', 'sans-serif', 'cursive', 'fantasy', 'monospace', 'system-ui', 'emoji', 'math',
  'fangsong', 'ui-serif', 'ui-sans-serif', 'ui-monospace', 'ui-rounded'];

// At-keywords by parser kind. Order matters: the parser finds an entry by a
// substring test, so block and subset entries come before line entries that
// contain them (such as "@custom-media", which contains "media").
const SUBSET_RULES = ['@media', '@supports', '@container', '@layer', '@scope', '@starting-style', '@keyframes',
  '@-webkit-keyframes', '@-moz-keyframes', '@-o-keyframes', '@document', '@-moz-document', '@when', '@else',
  '@navigation', '@supports-condition', '@mixin', '@contents'];
const LINE_RULES = ['@import', '@charset', '@namespace', '@custom-media', '@custom-selector', '@apply'];

const BOX_SHORTHANDS = {
  margin: ['margin-top', 'margin-right', 'margin-bottom', 'margin-left'],
  padding: ['padding-top', 'padding-right', 'padding-bottom', 'padding-left'],
  'border-width': ['border-top-width', 'border-right-width', 'border-bottom-width', 'border-left-width'],
  'border-style': ['border-top-style', 'border-right-style', 'border-bottom-style', 'border-left-style'],
  'border-color': ['border-top-color', 'border-right-color', 'border-bottom-color', 'border-left-color'],
  inset: ['top', 'right', 'bottom', 'left'],
};

// The sub-property rows for a box shorthand with k values: which sides the values name.
export function dynamicLines(name, sides) {
  return [1, 2, 3, 4].map((k) => [`${name}-${k}`, sides.slice(0, k).join(', ')]);
}

export function simpleDefault(initial) {
  if (!initial || typeof initial !== 'string') return null;
  if (/see individual|n\/a|depends|as specified|;|\{|\}|"|'|\/\*|url\(/i.test(initial)) return null;
  return initial.replace(/\s+/g, ' ').trim();
}

function dialogFor(name, syntax) {
  if (name === 'font-family') return 'font-face';
  if (name === 'clip') return 'clipping';
  if (/^border(-top|-right|-bottom|-left|-block|-inline)?(-start|-end)?$/.test(name)) return 'border-all';
  if (name === 'outline') return 'outline-all';
  if (/-style$/.test(name) && /<line-style>|<'border-top-style'>|<outline-line-style>/.test(syntax)) return 'border-style';
  if (/^<color>$/.test(syntax.trim()) || /-color$/.test(name) && /<color>/.test(syntax)) return 'color';
  if (/^(content|quotes)$/.test(name)) return 'quoted-string';
  if (/<image>|<bg-image>/.test(syntax) && !/<length/.test(syntax)) return 'css-image';
  if (/<url>/.test(syntax) && !/<length/.test(syntax)) return 'css-url';
  const length = /<length-percentage|<length|<'(margin|padding|width|height|top)/.test(syntax);
  if (length) {
    const noPercent = !/percentage|<'(margin|padding|width|height|top)/.test(syntax);
    const noNegative = /\[0,∞\]/.test(syntax) || /^(padding|width|height|min-|max-|border.*width)/.test(name);
    let dialog = 'units-allowall';
    if (noPercent) dialog += '-denypercentage';
    if (noNegative) dialog += '-denynegative';
    return dialog;
  }
  return null;
}

// The most tokens a grammar can need, or Infinity.
function maxTokens(node, compiler, seen = new Set()) {
  const t = node.type;
  if (t === 'Keyword' || t === 'String' || t === 'Function') return 1;
  if (t === 'Token' || t === 'Comma') return Infinity;
  if (t === 'Multiplier') return node.max === 0 ? Infinity : node.max * maxTokens(node.term, compiler, seen);
  if (t === 'Group') {
    const counts = node.terms.map((x) => maxTokens(x, compiler, seen));
    return node.combinator === '|' ? Math.max(...counts) : counts.reduce((a, b) => a + b, 0);
  }
  const name = t === 'Property' ? `'${node.name}'` : node.name;
  if (name.endsWith('()') || BASE_TYPES[name]) return name === 'family-name' ? Infinity : 1;
  if (seen.has(name)) return Infinity;
  const syntax = t === 'Property' ? compiler.properties.get(node.name) : compiler.types.get(name);
  if (!syntax) return 1;
  const next = new Set(seen).add(name);
  return maxTokens(compiler.parse(syntax), compiler, next);
}

// A shorthand whose every token is a whole value of one of its longhands, so
// that distributing tokens over the longhands checks it.
function distributable(p, compiler) {
  let ok = true;
  const walk = (n, top) => {
    if (!ok) return;
    if (n.type === 'Group') {
      if (n.combinator === '|' && !(top && n.terms.length === 1)) { ok = false; return; }
      n.terms.forEach((x) => walk(x, false));
    } else if (n.type === 'Multiplier') {
      if (n.comma) { ok = false; return; }
      walk(n.term, false);
    } else if (n.type === 'Property' || n.type === 'Type') {
      if (maxTokens(n, compiler) !== 1) ok = false;
    } else {
      ok = false;
    }
  };
  walk(compiler.parse(p.syntax), true);
  return ok;
}

// The types, with the prose-only ones filled in and with the other forms of
// keywords that browsers shipped for a type; returns the variants by property too.
function typesWithVariants() {
  const types = typeSyntaxes();
  for (const [name, syntax] of Object.entries(PROSE_TYPES)) if (!types.get(name) || types.get(name) === 'undefined') types.set(name, syntax);
  const variants = typeKeywordVariants(new Set(types.keys()));
  for (const [type, list] of variants.types) types.set(type, syntaxWithVariants(types.get(type), addVariants(new Map(), list)));
  return { types, variants };
}

// A variant of a keyword the grammar knows is another form of that keyword
// (anywhere in a value); any other variant is another name of the property.
function sortVariants(props, compiler, byProperty) {
  const word = /^-?[a-z][\w-]*$/i;
  for (const p of props.values()) {
    const known = compiler.inventory(p.syntax).keywords;
    const list = [];
    for (const { key, valueForm, nameForm } of p.variants) {
      if (key !== null) {
        // A form of a keyword the grammar lacks has nothing to widen.
        if (known.has(key.toLowerCase()) && word.test(valueForm)) list.push({ key, form: valueForm });
      } else if (word.test(nameForm) && !props.has(nameForm) && !p.aliases.includes(nameForm)) {
        p.aliases.push(nameForm);
      }
    }
    // A type the data names after a property counts for it and its longhands.
    for (const [owner, typeList] of byProperty) {
      if (p.name === owner || (props.get(owner) && (props.get(owner).longhands || []).includes(p.name))) list.push(...typeList);
    }
    p.keywordVariants = addVariants(new Map(), list.filter(({ key }) => known.has(key.toLowerCase())));
    p.aliases.sort();
  }
  const claimed = new Set();
  for (const p of props.values()) p.aliases = p.aliases.filter((a) => !claimed.has(a) && claimed.add(a));
  // A property whose own name no browser shipped is known by its other names only.
  for (const p of [...props.values()]) {
    if (p.shippedAsIs !== false) continue;
    props.delete(p.name);
    if (!p.aliases.length) continue;
    const rank = (a) => ['-webkit-', '-moz-', '-ms-', '-o-'].findIndex((v) => a.startsWith(v)) >>> 0;
    p.name = [...p.aliases].sort((a, b) => rank(a) - rank(b))[0];
    p.aliases = p.aliases.filter((a) => a !== p.name);
    props.set(p.name, p);
  }
}

export function buildLevel3(l2About) {
  const props = currentProperties();
  const { types, variants } = typesWithVariants();
  const propSyntax = new Map([...props.values()].map((p) => [p.name, p.syntax]));
  const compiler = new SyntaxCompiler({ properties: propSyntax, types });
  sortVariants(props, compiler, variants.properties);
  for (const p of props.values()) propSyntax.set(p.name, p.syntax);  // under the names they are known by

  const definitions = [];
  let looseCount = 0;
  const looseNames = [];
  const addDefinition = (record) => {
    const names = [record.name, ...(record.aliases || [])];
    const def = { record, names, syntax: record.syntax };
    // Other forms of keywords widen the grammar of this property alone.
    const widened = record.keywordVariants && record.keywordVariants.size
      ? new SyntaxCompiler({ properties: mapWithVariants(propSyntax, record.keywordVariants),
        types: mapWithVariants(types, record.keywordVariants) })
      : compiler;
    const syntax = syntaxWithVariants(record.syntax, record.keywordVariants || new Map());
    if (record.name === 'font-family') {
      def.units = 'font-list';
    } else {
      const { regex, loose } = widened.compileProperty(record.name, syntax);
      def.regex = regex;
      if (loose) { looseCount++; looseNames.push(record.name); }
    }
    const extra = EXTRA_KEYWORDS[record.name] ? EXTRA_KEYWORDS[record.name].keywords : [];
    def.keywords = [...widened.topKeywords(syntax), ...extra];
    definitions.push(def);
  };
  for (const p of [...props.values()].sort((a, b) => (a.name < b.name ? -1 : 1))) addDefinition(p);

  const descriptors = buildDescriptors(compiler, simpleDefault);

  // Shorthands: those that distribute over their longhands are listed as shorthands.
  const shorthands = [];
  const complexShorthands = [];
  for (const p of props.values()) {
    if (!p.longhands) continue;
    if (distributable(p, compiler) && p.longhands.every((l) => props.has(l))) shorthands.push(p);
    else complexShorthands.push(p.name);
  }

  for (const d of definitions) d.about = aboutOf(d, l2About);
  const pseudo = pseudoNames();
  const rules = atRules();
  const cssWide = [...CSS_WIDE_KEYWORDS, ...variants.cssWide];
  const sharedLists = sharedKeywordLists(compiler);
  return { definitions, descriptors, shorthands, complexShorthands, looseCount, looseNames, pseudo, rules, props,
    l2About, cssWide, sharedLists };
}

function aboutOf(def, l2About) {
  const r = def.record;
  if (l2About.has(r.name)) return l2About.get(r.name);
  const module = r.href ? moduleOf(r.href).title : '';
  if (r.about) return r.about;
  if (r.source === 'mdn-data' || r.source === 'compat') return `Vendor extension${r.status && r.status !== 'standard' ? ` (${r.status})` : ''}; applies to ${r.appliesTo || 'elements'}`;
  const applies = r.appliesTo && r.appliesTo.length < 90 ? `; applies to ${r.appliesTo}` : '';
  return `${module}${applies}`;
}

export function helpPathOf(name) {
  return `css3/${name.replace(/^--\*$/, 'custom-properties').replace(/[^\w-]/g, '_')}.html`;
}

export function writeLevel3(model) {
  const { definitions, descriptors, shorthands, pseudo, rules, cssWide, sharedLists } = model;
  const cssWideList = ['css-wide-keywords', cssWide];
  const out = [];
  out.push('/* CSS Level 3: current CSS as the W3C defines it, with the vendor-prefixed names');
  out.push('   still found in real stylesheets.');
  out.push(`   Generated by tools/css-data from @webref/css ${sources.webref}, mdn-data ${sources.mdnData}`);
  out.push(`   and @mdn/browser-compat-data ${sources.bcd}; do not edit by hand, run the generator. */`);
  out.push('');
  out.push('@internal-settings {\n  help-base-local: help_system/;\n}\n');
  out.push('@group-file {\n  default: "CSS Level 3.group";\n}\n');
  out.push('@common-types {');
  out.push(`  generic-fonts: ${GENERIC_FONTS.join(' ')};`);
  out.push(`  css-wide-keywords: ${cssWide.join(' ')};`);
  out.push(...sharedListLines(sharedLists));
  out.push('}\n');

  out.push('@units {');
  out.push('  font-list: font-list;');
  for (const d of definitions) if (d.regex) out.push(`  ${d.record.name}: ${lexRegex(d.regex)};`);
  out.push(...descriptorUnitLines(descriptors));
  out.push('}\n');

  out.push('@at-keywords {');
  const known = new Set(rules.map((r) => r.name));
  const blockRules = [...known].filter((n) => !SUBSET_RULES.includes(n) && !LINE_RULES.includes(n)).sort();
  for (const n of SUBSET_RULES) out.push(`  allow-subset: ${n};`);
  for (const n of blockRules) out.push(`  allow-block: ${n};`);
  for (const n of LINE_RULES) out.push(`  allow-line: ${n};`);
  out.push('  unknown-keywords: semicolon-reset;');
  out.push('}\n');

  out.push('@pseudo {');
  out.push(`  pseudo-classes: ${pseudo.classes.join(' ')};`);
  out.push(`  pseudo-elements: ${pseudo.elements.join(' ')};`);
  out.push('}\n');

  out.push('@special-rules {');
  for (const [rule, names] of [...descriptorsByRule(descriptors)].sort()) out.push(`  ${rule}-limited-by: ${names.sort().join(', ')};`);
  out.push('  @page-pseudo-classes: first left right blank;');
  out.push('  @page-properties: yes;');
  out.push('}\n');

  out.push('@shorthand-properties {');
  for (const p of shorthands.sort((a, b) => (a.name < b.name ? -1 : 1))) out.push(`  ${p.name}: ${p.longhands.join(', ')};`);
  out.push('}\n');

  out.push('@dynamic-properties {');
  for (const [name, sides] of Object.entries(BOX_SHORTHANDS))
    for (const [k, v] of dynamicLines(name, sides)) out.push(`  ${k}: ${v};`);
  out.push('}\n');

  out.push('/* Custom properties: their values are only known when the page runs. */');
  out.push('--* {\n  skip-check: yes;\n  about: "Custom property: a value for var() to use";');
  out.push(`  help: ${helpPathOf('--*')};\n}\n`);

  for (const d of definitions) {
    const r = d.record;
    out.push(`${d.names.join(', ')} {`);
    out.push(`  units: ${d.units || r.name};`);
    out.push(`  enum: ${enumItems(d.keywords, sharedLists, [cssWideList]).join(', ')};`);
    const def = simpleDefault(r.initial);
    if (def) out.push(`  default: ${def};`);
    const dialog = dialogFor(r.name, d.syntax);
    if (dialog) out.push(`  dialog: ${dialog};`);
    out.push(`  about: ${lexText(d.about)};`);
    out.push(`  help: ${helpPathOf(r.name)};`);
    out.push('}\n');
  }
  out.push('/* Descriptors: the names the blocks of these at-rules hold, each with its own values. */');
  out.push(...descriptorRules(descriptors, sharedLists));
  return out.join('\n');
}
