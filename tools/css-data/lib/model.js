// The property set of current CSS, gathered from the W3C definitions with the
// vendor-prefixed names of mdn-data and the browser compatibility data.

import { createRequire } from 'node:module';

import { ALIAS_SYNTAXES, EXTRA_PROPERTIES, EXTRA_PSEUDO_CLASSES, EXTRA_PSEUDO_ELEMENTS } from './vendor_extras.js';

const require = createRequire(import.meta.url);
const webref = require('@webref/css/css.json');
const mdnProperties = require('mdn-data/css/properties.json');
const mdnSyntaxes = require('mdn-data/css/syntaxes.json');
const mdnSelectors = require('mdn-data/css/selectors.json');
const mdnAtRules = require('mdn-data/css/at-rules.json');
const bcd = require('@mdn/browser-compat-data');

export const sources = {
  webref: require('@webref/css/package.json').version,
  mdnData: require('mdn-data/package.json').version,
  bcd: bcd.__meta.version,
};

export { bcd };

const VENDOR = /^-(webkit|moz|ms|o)-/;
// A subfeature that names a value keyword (a context such as "grid_context" does not).
const VALUE_KEY = /^-?[a-z][a-z0-9-]*$/;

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
  // Documents outside the CSS drafts: the WHATWG's compatibility standard, SVG 2.
  const whatwg = url.match(/^https?:\/\/([a-z]+)\.spec\.whatwg\.org/i);
  if (whatwg) return { url, shortname: whatwg[1], title: whatwg[1] === 'compat' ? 'Compatibility Standard' : `${whatwg[1]} Standard` };
  if (/\/svgwg\/svg2-draft\//.test(url)) return { url, shortname: 'svg2', title: 'SVG 2' };
  const m = url.match(/\/([a-z0-9-]+)\/?$/i);
  const shortname = m ? m[1] : url;
  const level = shortname.match(/-(\d+)$/);
  const words = shortname.replace(/-\d+$/, '').split('-').filter((w) => w !== 'css');
  const title = words.map((w) => (w.length <= 3 ? w.toUpperCase() : w[0].toUpperCase() + w.slice(1))).join(' ');
  const name = shortname === 'css2' ? 'CSS 2' : `CSS ${title}${level ? ` Level ${level[1]}` : ''}`;
  return { url, shortname, title: name };
}

// Property records: { name, syntax, initial, appliesTo, inherited, percentages,
// computedValue, animationType, href, longhands, source, aliases: [], variants: [] }.
// A record whose own name no browser shipped has shippedAsIs false: only its
// other names are defined.
export function currentProperties() {
  const byName = new Map();
  for (const p of webref.properties) {
    const mdn = mdnProperties[p.name] || (!p.syntax && mdnProperties[p.name.replace(VENDOR, '')]);
    const syntax = unionSyntax(unionSyntax(p.syntax, mdn && mdn.syntax), handSyntax(p.name));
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
      name, syntax: unionSyntax(p.syntax, handSyntax(name)),
      initial: Array.isArray(p.initial) ? 'see individual properties' : p.initial,
      appliesTo: p.appliesto, inherited: p.inherited ? 'yes' : 'no', percentages: p.percentages,
      computedValue: p.computed, animationType: p.animationType, href: p.mdn_url, longhands: null,
      source: 'mdn-data', status: p.status, aliases: [], variants: [],
    });
  }
  // Vendor properties that browsers ship and no data set describes.
  for (const e of EXTRA_PROPERTIES) {
    byName.set(e.names[0], { name: e.names[0], syntax: e.syntax, about: e.about, source: 'hand',
      longhands: null, aliases: e.names.slice(1), variants: [] });
  }
  // Prefixed names under which browsers shipped a property or one of its
  // values: [subfeature key (null for the property), prefixed form]. A
  // property only the compatibility data knows is taken when mdn-data or the
  // hand list gives its values.
  for (const [name, feature] of Object.entries(bcd.css.properties)) {
    let target = byName.get(name);
    if (!target && name !== 'custom-property') target = compatOnlyRecord(name, feature);
    if (!target) continue;
    byName.set(name, target);
    const prefixedHere = propertyPrefixes(feature);
    for (const [key, sub] of subfeatures(feature)) {
      for (const [browser, s] of statements(sub)) {
        // A prefix or other name is the value's when the subfeature names a
        // value, unless the browser prefixed the property itself there; else
        // (the property, or it in some context) the property's.
        const onValue = key !== null && VALUE_KEY.test(key) && !(s.prefix && prefixedHere.has(`${browser} ${s.prefix}`));
        const valueForm = s.prefix && onValue ? s.prefix + key : s.alternative_name;
        const nameForm = s.prefix ? s.prefix + name : s.alternative_name;
        target.variants.push({ key: onValue ? key : null, valueForm, nameForm });
      }
    }
  }
  return byName;
}

// The hand-written syntax of a vendor property, if any.
function handSyntax(name) {
  return ALIAS_SYNTAXES[name] ? ALIAS_SYNTAXES[name].syntax : undefined;
}

function compatOnlyRecord(name, feature) {
  const mdn = mdnProperties[name];
  const syntax = handSyntax(name) || (mdn && mdn.syntax);
  if (!syntax) return null;
  const shippedAsIs = statements(feature, true).some(([, s]) => !s.prefix && !s.alternative_name);
  const compat = feature.__compat || {};
  return {
    name, syntax, initial: mdn && !Array.isArray(mdn.initial) ? mdn.initial : undefined,
    appliesTo: mdn && mdn.appliesto, inherited: mdn ? (mdn.inherited ? 'yes' : 'no') : undefined,
    href: compat.mdn_url || (mdn && mdn.mdn_url), longhands: null, source: 'compat', status: mdn && mdn.status,
    shippedAsIs, aliases: [], variants: [],
  };
}

// "browser prefix" for every prefix under which a browser shipped the
// property itself or it in a context that is not a value.
function propertyPrefixes(feature) {
  const out = new Set();
  for (const [key, sub] of subfeatures(feature)) {
    if (key !== null && VALUE_KEY.test(key)) continue;
    for (const [browser, s] of statements(sub)) if (s.prefix) out.add(`${browser} ${s.prefix}`);
  }
  return out;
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

// Whether a browser shipped what a statement says: in a release, not only behind a flag.
function shipped(s) {
  return typeof s.version_added === 'string' && s.version_added !== 'preview' && !s.flags;
}

// [browser, statement] for the shipped support statements of a feature that
// name it differently (with a prefix or another name), or all of them.
function statements(feature, all = false) {
  const support = feature.__compat ? feature.__compat.support : {};
  const out = [];
  for (const [browser, list] of Object.entries(support)) {
    for (const s of [].concat(list)) {
      if (!shipped(s)) continue;
      if (all || (s.prefix && s.prefix.startsWith('-')) || s.alternative_name) out.push([browser, s]);
    }
  }
  return out;
}

// Other forms of keywords that browsers shipped for value types rather than
// properties: { cssWide: [forms of the CSS-wide keywords], types: Map type ->
// [{ key, form }], properties: Map property -> [{ key, form }] } (a type the
// data names after a property, such as overflow, counts for that property).
export function typeKeywordVariants(typeNames) {
  const out = { cssWide: [], types: new Map(), properties: new Map() };
  for (const [type, feature] of Object.entries(bcd.css.types)) {
    for (const [key, sub] of subfeatures(feature)) {
      if (key === null) continue;
      for (const [, s] of statements(sub)) {
        const form = s.prefix ? s.prefix + key : s.alternative_name;
        if (!/^-?[a-z][\w-]*$/i.test(form)) continue;
        if (type === 'global_keywords') {
          if (!out.cssWide.includes(form)) out.cssWide.push(form);
          continue;
        }
        const table = typeNames.has(type) ? out.types : out.properties;
        if (!table.has(type)) table.set(type, []);
        table.get(type).push({ key, form });
      }
    }
  }
  return out;
}

// The descriptors of at-rules whose blocks hold declarations, from the W3C
// definitions, and from mdn-data those the W3C's leave out (older names that
// browsers still take, such as font-stretch): [{ rule, name, syntax, initial,
// href }], by rule and name.
export function atRuleDescriptors() {
  const byKey = new Map();
  const add = (rule, name, syntax, initial, href) => {
    if (!syntax) return;
    const key = `${rule} ${name}`;
    if (!byKey.has(key)) byKey.set(key, { rule, name, syntax, initial, href });
  };
  for (const rule of webref.atrules) {
    if (rule.name === '@media' || rule.name === '@container') continue;  // media features, not declarations
    for (const d of rule.descriptors || []) add(rule.name, d.name, d.syntax, d.initial, d.href);
  }
  for (const [rule, r] of Object.entries(mdnAtRules)) {
    for (const [name, d] of Object.entries(r.descriptors || {})) {
      add(rule, name, d.syntax, Array.isArray(d.initial) ? undefined : d.initial, d.mdn_url || r.mdn_url);
    }
  }
  // Prefixed names under which browsers shipped a descriptor take its values.
  for (const d of [...byKey.values()]) {
    const feature = (bcd.css['at-rules'][d.rule.slice(1)] || {})[d.name];
    if (!feature) continue;
    for (const [, s] of statements(feature)) if (s.prefix) add(d.rule, s.prefix + d.name, d.syntax, d.initial, d.href);
  }
  return [...byKey.values()].sort((x, y) => (x.rule < y.rule ? -1 : x.rule > y.rule ? 1 : x.name < y.name ? -1 : 1));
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
    for (const [, s] of statements(f)) {
      if (s.prefix) add(colons + s.prefix + name);
      else add(s.alternative_name.startsWith(':') ? s.alternative_name : colons + s.alternative_name);
    }
  }
  // Those browsers ship that no data set lists.
  for (const [name] of EXTRA_PSEUDO_ELEMENTS) add(`::${name}`);
  for (const [name] of EXTRA_PSEUDO_CLASSES) add(`:${name}`);
  // Pseudo-elements that CSS 2 wrote with one colon stay pseudo-elements.
  for (const e of ['before', 'after', 'first-line', 'first-letter']) classes.delete(e);
  for (const e of elements) classes.delete(e);
  return { classes: [...classes].sort(), elements: [...elements].sort() };
}
