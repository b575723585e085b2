// At-rule descriptors: the names the block of an at-rule holds (src in
// @font-face, syntax in @property), each with its own value syntax. They are
// compiled like property values but written as descriptor definitions, never
// as properties: "@font-face src { units: font-face.src; ... }".

import { atRuleDescriptors, moduleOf } from './model.js';
import { lexRegex, lexText } from './lex_text.js';
import { enumItems } from './keyword_lists.js';

// Types that the definitions describe only in prose.
export const PROSE_TYPES = {
  'font-src-list': '<font-src>#',  // "a comma-separated list of <font-src>"
  'unicode-range-token': '<urange>',
};

// The blocks inside @font-feature-values name the author's own features,
// each with whole numbers: how many each kind of block takes.
const FEATURE_VALUE_BLOCKS = {
  '@annotation': '<integer [0,∞]>',
  '@character-variant': '<integer [0,∞]>{1,2}',
  '@historical-forms': '<integer [0,∞]>',
  '@ornaments': '<integer [0,∞]>',
  '@styleset': '<integer [0,∞]>+',
  '@stylistic': '<integer [0,∞]>',
  '@swash': '<integer [0,∞]>',
};

// Descriptors that browsers take but that the data sets leave out, each with its reason.
const EXTRA_DESCRIPTORS = [
  { rule: '@font-face', name: 'font-variant', syntax: "<'font-variant'>",
    about: 'The font-variant features of the face',
    reason: 'shipped by every browser (compatibility data); no data set gives its values' },
  { rule: '@function', name: '--*', skipCheck: true,
    about: 'A local custom property of the function',
    reason: 'the body of a function holds custom properties besides result' },
];

// The unit group of a descriptor: its at-rule without "@", a dot, its name.
export function unitGroupOf(rule, name) {
  return `${rule.slice(1)}.${name}`;
}

export function descriptorHelpPath(rule, name) {
  const part = name === '*' ? 'any' : name === '--*' ? 'custom-properties' : name.replace(/[^\w-]/g, '_');
  return `css3/at-${rule.slice(1)}-${part}.html`;
}

function aboutOf(d) {
  const module = d.href ? moduleOf(d.href).title : '';
  return `Descriptor of ${d.rule}${module ? ` (${module})` : ''}`;
}

// Every descriptor with its compiled expression: { rule, name, syntax,
// initial, href, group, regex, keywords, about, help, skipCheck }.
// simpleDefault turns an initial value into a default, or null.
export function buildDescriptors(compiler, simpleDefault) {
  const feature = Object.entries(FEATURE_VALUE_BLOCKS).map(([rule, syntax]) => ({
    rule, name: '*', syntax, about: `A feature value of ${rule}: the author's name for it and its index`,
    href: 'https://drafts.csswg.org/css-fonts-4/#font-feature-values',
  }));
  const all = [...atRuleDescriptors(), ...EXTRA_DESCRIPTORS, ...feature];
  all.sort((a, b) => (a.rule < b.rule ? -1 : a.rule > b.rule ? 1 : a.name < b.name ? -1 : 1));
  let looseCount = 0;
  const out = all.map((d) => {
    const group = unitGroupOf(d.rule, d.name);
    const desc = { ...d, group, help: descriptorHelpPath(d.rule, d.name), about: d.about || aboutOf(d),
      default: simpleDefault(d.initial), keywords: [] };
    if (!d.skipCheck) {
      const { regex, loose } = compiler.compileProperty(group, d.syntax);
      desc.regex = regex;
      if (loose) looseCount++;
      desc.keywords = compiler.topKeywords(d.syntax);
    }
    return desc;
  });
  out.looseCount = looseCount;
  return out;
}

// The descriptor names of every at-rule: Map rule -> [names].
export function descriptorsByRule(descriptors) {
  const byRule = new Map();
  for (const d of descriptors) {
    if (!byRule.has(d.rule)) byRule.set(d.rule, []);
    byRule.get(d.rule).push(d.name);
  }
  return byRule;
}

// The @units lines of the descriptors.
export function descriptorUnitLines(descriptors) {
  return descriptors.filter((d) => d.regex).map((d) => `  ${d.group}: ${lexRegex(d.regex)};`);
}

// The descriptor definitions; shared: the keyword lists of @common-types.
export function descriptorRules(descriptors, shared) {
  const out = [];
  for (const d of descriptors) {
    out.push(`${d.rule} ${d.name} {`);
    if (d.skipCheck) out.push('  skip-check: yes;');
    else out.push(`  units: ${d.group};`);
    if (d.keywords.length) out.push(`  enum: ${enumItems(d.keywords, shared).join(', ')};`);
    if (d.default) out.push(`  default: ${d.default};`);
    out.push(`  about: ${lexText(d.about)};`);
    out.push(`  help: ${d.help};`);
    out.push('}\n');
  }
  return out;
}
