// Baseline status from web-features: whether a property, a value keyword of a
// property, a pseudo-class, a pseudo-element or an at-rule works in every
// major browser for long enough (widely available, "high"), has just started
// to ("low", since its date), or not yet ("limited"). Features list their
// members by compatibility key (css.properties.display.grid,
// css.selectors.has, css.at-rules.container); each key has its own status.

import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { definitionSyntax } from 'css-tree';

import { bcd, currentProperties, typeSyntaxes } from './model.js';

const require = createRequire(import.meta.url);
const webFeatures = require('web-features/data.json');
const webref = require('@webref/css/css.json');
const mdnSelectors = require('mdn-data/css/selectors.json');

// The package exports no package.json; it lies beside its data.
export const webFeaturesVersion = JSON.parse(fs.readFileSync(
  path.join(path.dirname(require.resolve('web-features/data.json')), 'package.json'), 'utf8')).version;

// Explains the keys in the head comment of the browser table.
export const BASELINE_KEY_LINES = [
  '   baseline: high (widely available), low (newly available) or limited (not Baseline),',
  `   from web-features ${webFeaturesVersion};`,
  '   baseline-low-date, baseline-high-date: YYYY-MM-DD, the day it became newly and widely',
  '   available (where the data knows it only as "on or before", that day).',
  '   Values have their own blocks named "property: value", pseudo-classes and',
  '   pseudo-elements ":has" and "::backdrop", at-rules "@container".',
];

// css.properties.custom-property describes "--*", which is not a name of its own.
const NOT_A_PROPERTY = new Set(['custom-property']);
const KEYWORD = /^-?[a-z][a-z0-9-]*$/;

function status(entry) {
  const date = (d) => (typeof d === 'string' ? d.replace(/^≤/, '') : null);
  const level = entry.baseline === 'high' || entry.baseline === 'low' ? entry.baseline : 'limited';
  return { level, low: date(entry.baseline_low_date), high: date(entry.baseline_high_date) };
}

// Every CSS compatibility key with its status; a key listed by two features keeps the first.
function statusByKey() {
  const out = new Map();
  for (const feature of Object.values(webFeatures.features)) {
    const byKey = (feature.status && feature.status.by_compat_key) || {};
    for (const [key, entry] of Object.entries(byKey))
      if (key.startsWith('css.') && !out.has(key)) out.set(key, status(entry));
  }
  return out;
}

// Whether a value key of a property names a keyword of its value (display.grid)
// rather than a function, a type or a way of writing (filter.blur,
// border-radius.percentages). A key the browser data describes is a keyword
// when the property's grammar has it; a key it leaves undescribed is named
// after its keyword (legacy and counter-style names the grammar leaves to
// identifiers), unless it only names a function.
function valueKeywordTest() {
  const properties = currentProperties();
  const types = typeSyntaxes();
  const functions = new Set(webref.functions.map((f) => f.name.replace(/\(\)$/, '')));
  const cache = new Map();
  const collect = (syntax, into, seen) => {
    let ast;
    try {
      ast = definitionSyntax.parse(syntax);
    } catch {
      return;
    }
    definitionSyntax.walk(ast, (node) => {
      if (node.type === 'Keyword') into.add(node.name.toLowerCase());
      const ref = node.type === 'Type' ? `<${node.name}>` : node.type === 'Property' ? `'${node.name}'` : null;
      if (!ref || seen.has(ref)) return;
      seen.add(ref);
      const next = node.type === 'Type' ? types.get(node.name) : properties.get(node.name)?.syntax;
      if (next) collect(next, into, seen);
    });
  };
  // The keywords a property's grammar allows, through the types and properties it names.
  const keywordsOf = (property) => {
    if (!cache.has(property)) {
      const keywords = new Set();
      const syntax = properties.get(property)?.syntax;
      if (syntax) collect(syntax, keywords, new Set());
      cache.set(property, keywords);
    }
    return cache.get(property);
  };
  return (property, value) => {
    if (!KEYWORD.test(value)) return false;
    const description = bcd.css.properties[property]?.[value]?.__compat?.description;
    if (description === undefined) return keywordsOf(property).has(value) || !functions.has(value);
    if (description.includes(`<code>${value}()`) || description.includes('<code>&lt;')) return false;
    return keywordsOf(property).has(value);
  };
}

// ":has", "::backdrop" for a selector key; null for combinators and other
// selectors that are not pseudo-classes or pseudo-elements.
function pseudoName(key) {
  const description = bcd.css.selectors[key]?.__compat?.description || '';
  const m = description.match(/^(?:[^<]*)<code>(::?[-\w]+)/);
  if (m) return m[1].toLowerCase();
  const known = [...webref.selectors.map((s) => s.name), ...Object.keys(mdnSelectors)];
  const found = known.find((n) => n.replace(/\(\)$/, '').replace(/^::?/, '') === key && /^::?[-\w]+(\(\))?$/.test(n));
  return found ? found.replace(/\(\)$/, '').toLowerCase() : null;
}

// The browser table's name for a compatibility key, or null.
function nameOfKey(key, isValueKeyword) {
  const parts = key.split('.');
  if (parts[1] === 'properties' && parts.length === 3) return NOT_A_PROPERTY.has(parts[2]) ? null : parts[2];
  if (parts[1] === 'properties' && parts.length === 4)
    return isValueKeyword(parts[2], parts[3]) ? `${parts[2]}: ${parts[3]}` : null;
  if (parts[1] === 'selectors' && parts.length === 3) return pseudoName(parts[2]);
  if (parts[1] === 'at-rules' && parts.length === 3) return `@${parts[2]}`;
  return null;
}

// name -> { level, low, high, key } for every name with Baseline data. A
// selector listed under two keys (":host" and ":host()") takes the key that
// is its own name.
export function baselineTable() {
  const isValueKeyword = valueKeywordTest();
  const table = new Map();
  for (const [key, s] of statusByKey()) {
    const name = nameOfKey(key, isValueKeyword);
    if (!name) continue;
    const own = key.endsWith(`.${name.replace(/^[:@]+/, '')}`);
    const before = table.get(name);
    if (before && (before.own || !own)) continue;
    table.set(name, { ...s, key, own });
  }
  return table;
}

// The declarations a name's block gets; none for a name without Baseline data.
function baselineLines(entry) {
  if (!entry) return [];
  const lines = [`  baseline: ${entry.level};`];
  if (entry.low) lines.push(`  baseline-low-date: ${entry.low};`);
  if (entry.high) lines.push(`  baseline-high-date: ${entry.high};`);
  return lines;
}

// The compatibility record of a key in the browser data, or null.
function compatOf(key) {
  let node = bcd;
  for (const part of key.split('.')) {
    node = node && node[part];
    if (!node) return null;
  }
  return node.__compat || null;
}

// What the browser table needs of Baseline: the names to describe (the given
// ones and every name with Baseline data, sorted), a support row for a name
// from its own compatibility key (for the values, selectors and at-rules the
// property rows do not cover), the keys of each block, and the head comment.
// support: { browsers, currents, supportOf } of lib/browsers.js.
export function baselineHook(names, support) {
  const table = baselineTable();
  const row = (name) => {
    const entry = table.get(name);
    if (!entry) return null;
    const statements = compatOf(entry.key)?.support || {};
    const out = { full: [], partial: [] };
    for (const b of support.browsers) {
      const level = support.supportOf(statements[b], support.currents[b], null);
      if (level) out[level].push(b);
    }
    return out;
  };
  return {
    names: [...new Set([...names, ...table.keys()])].sort(),
    row,
    lines: (name) => baselineLines(table.get(name)),
    head: BASELINE_KEY_LINES,
    count: table.size,
  };
}
