// The property set of current CSS, gathered from the W3C definitions with the
// vendor-prefixed names of mdn-data and the browser compatibility data.

import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const webref = require('@webref/css/css.json');
const mdnProperties = require('mdn-data/css/properties.json');
const mdnSyntaxes = require('mdn-data/css/syntaxes.json');
const mdnSelectors = require('mdn-data/css/selectors.json');
const bcd = require('@mdn/browser-compat-data');

export const sources = {
  webref: require('@webref/css/package.json').version,
  mdnData: require('mdn-data/package.json').version,
  bcd: bcd.__meta.version,
};

export { bcd };

const VENDOR = /^-(webkit|moz|ms|o)-/;

// Either syntax: drafts sometimes leave out what browsers accept and mdn-data
// lists (such as colours in <paint>), so a name both define takes both.
export function unionSyntax(a, b) {
  if (!a) return b;
  if (!b || a.replace(/\s+/g, '') === b.replace(/\s+/g, '')) return a;
  return `[ ${a} ] | [ ${b} ]`;
}

// Types by name: the W3C's, and mdn-data's where it defines the name too.
export function typeSyntaxes() {
  const types = new Map();
  for (const t of webref.types) if (t.syntax && !types.has(t.name)) types.set(t.name, t.syntax);
  for (const f of webref.functions) if (f.syntax && !types.has(f.name)) types.set(f.name, f.syntax);
  for (const [name, t] of Object.entries(mdnSyntaxes)) types.set(name, unionSyntax(types.get(name), t.syntax));
  return types;
}

// The module that defines a feature: short name and a readable title from its address.
export function moduleOf(href) {
  const url = href.replace(/#.*/, '');
  const m = url.match(/\/([a-z0-9-]+)\/?$/i);
  const shortname = m ? m[1] : url;
  const level = shortname.match(/-(\d+)$/);
  const words = shortname.replace(/-\d+$/, '').split('-').filter((w) => w !== 'css');
  const title = words.map((w) => (w.length <= 3 ? w.toUpperCase() : w[0].toUpperCase() + w.slice(1))).join(' ');
  const name = shortname === 'css2' ? 'CSS 2' : `CSS ${title}${level ? ` Level ${level[1]}` : ''}`;
  return { url, shortname, title: name };
}

// Property records: { name, syntax, initial, appliesTo, inherited, percentages,
// computedValue, animationType, href, longhands, source, aliases: [] }
export function currentProperties() {
  const byName = new Map();
  for (const p of webref.properties) {
    const mdn = mdnProperties[p.name] || (!p.syntax && mdnProperties[p.name.replace(VENDOR, '')]);
    const syntax = unionSyntax(p.syntax, mdn && mdn.syntax);
    if (!syntax) continue;
    byName.set(p.name, {
      name: p.name, syntax, initial: p.initial, appliesTo: p.appliesTo, inherited: p.inherited,
      percentages: p.percentages, computedValue: p.computedValue, animationType: p.animationType,
      href: p.href, longhands: p.longhands || null, source: 'webref', aliases: [], variants: [],
    });
  }
  // Vendor-prefixed properties that only mdn-data describes.
  for (const [name, p] of Object.entries(mdnProperties)) {
    if (!VENDOR.test(name) || byName.has(name)) continue;
    byName.set(name, {
      name, syntax: p.syntax, initial: Array.isArray(p.initial) ? 'see individual properties' : p.initial,
      appliesTo: p.appliesto, inherited: p.inherited ? 'yes' : 'no', percentages: p.percentages,
      computedValue: p.computed, animationType: p.animationType, href: p.mdn_url, longhands: null,
      source: 'mdn-data', status: p.status, aliases: [], variants: [],
    });
  }
  // Prefixed names under which browsers shipped a standard property or one
  // of its values: [subfeature key (null for the property), prefixed form].
  for (const [name, feature] of Object.entries(bcd.css.properties)) {
    const target = byName.get(name);
    if (!target) continue;
    for (const [key, sub] of subfeatures(feature)) {
      for (const s of statements(sub)) {
        // A prefix goes before the value a subfeature names, or before the property name.
        const valueForm = s.prefix && key !== null ? s.prefix + key : s.alternative_name;
        const nameForm = s.prefix ? s.prefix + name : s.alternative_name;
        target.variants.push({ key, valueForm, nameForm });
      }
    }
  }
  return byName;
}

// [key, feature] for a feature and every subfeature below it (key null for the feature itself).
function subfeatures(feature) {
  const out = [[null, feature]];
  const walk = (f) => {
    for (const [k, v] of Object.entries(f)) {
      if (k === '__compat') continue;
      out.push([k, v]);
      walk(v);
    }
  };
  walk(feature);
  return out;
}

// The support statements of a feature that name it differently: with a prefix or another name.
function statements(feature) {
  const support = feature.__compat ? feature.__compat.support : {};
  return Object.values(support).flatMap((s) => [].concat(s)).filter((s) => (s.prefix && s.prefix.startsWith('-')) || s.alternative_name);
}

// Descriptors of at-rules whose blocks hold declarations: name -> { syntaxes, rules, initial, href }.
export function descriptors() {
  const out = new Map();
  for (const rule of webref.atrules) {
    if (rule.name === '@media' || rule.name === '@container') continue;  // media features, not declarations
    for (const d of rule.descriptors || []) {
      if (!d.syntax) continue;
      const entry = out.get(d.name) || { name: d.name, syntaxes: [], rules: [], initial: d.initial, href: d.href };
      if (!entry.syntaxes.includes(d.syntax)) entry.syntaxes.push(d.syntax);
      if (!entry.rules.includes(rule.name)) entry.rules.push(rule.name);
      out.set(d.name, entry);
    }
  }
  return out;
}

export function atRules() {
  return webref.atrules.map((a) => ({ name: a.name, href: a.href, syntax: a.syntax || '',
    descriptors: (a.descriptors || []).map((d) => d.name) }));
}

// Pseudo-class and pseudo-element names without colons or parentheses.
export function pseudoNames() {
  const classes = new Set();
  const elements = new Set();
  const add = (selector) => {
    const m = selector.match(/^(::?)([-\w]+)/);
    if (!m) return;
    (m[1] === '::' ? elements : classes).add(m[2].toLowerCase());
  };
  for (const s of webref.selectors) add(s.name);
  for (const name of Object.keys(mdnSelectors)) add(name);
  for (const [name, f] of Object.entries(bcd.css.selectors)) {
    const description = (f.__compat && f.__compat.description) || '';
    const m = description.match(/<code>(::?-[-\w]+)/);
    if (m) add(m[1]);
    else if (VENDOR.test(name)) add(`:${name}`);
    // Prefixed and older names of a standard pseudo-class or pseudo-element.
    const colons = description.includes('::') || webref.selectors.some((s) => s.name === `::${name}`) ? '::' : ':';
    for (const s of statements(f)) {
      if (s.prefix) add(colons + s.prefix + name);
      else add(s.alternative_name.startsWith(':') ? s.alternative_name : colons + s.alternative_name);
    }
  }
  // Pseudo-elements that CSS 2 wrote with one colon stay pseudo-elements.
  for (const e of ['before', 'after', 'first-line', 'first-letter']) classes.delete(e);
  for (const e of elements) classes.delete(e);
  return { classes: [...classes].sort(), elements: [...elements].sort() };
}
