// Reads the property definitions of a hand-written specification file: the
// top-level rules without "@", their names and keys. Enough for the help pages
// and group files; the engine has the full loader.

import fs from 'node:fs';

function stripComments(text) {
  let out = '';
  let quote = null;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quote) {
      if (c === '\\') { out += c + (text[i + 1] || ''); i++; continue; }
      if (c === quote) quote = null;
      out += c;
    } else if (c === '"' || c === "'") {
      quote = c;
      out += c;
    } else if (c === '/' && text[i + 1] === '*') {
      const end = text.indexOf('*/', i + 2);
      i = end < 0 ? text.length : end + 1;
    } else {
      out += c;
    }
  }
  return out;
}

// [{ selector, declarations: [[key, value]] }] for every top-level rule.
export function readLexRules(file) {
  if (!fs.existsSync(file)) return [];
  const text = stripComments(fs.readFileSync(file, 'utf8'));
  const rules = [];
  let i = 0;
  while (i < text.length) {
    const open = text.indexOf('{', i);
    if (open < 0) break;
    let j = open + 1;
    let quote = null;
    for (; j < text.length; j++) {
      const c = text[j];
      if (quote) {
        if (c === '\\') j++;
        else if (c === quote) quote = null;
      } else if (c === '"' || c === "'") quote = c;
      else if (c === '\\') j++;
      else if (c === '}') break;
    }
    const selector = text.slice(i, open).trim();
    const body = text.slice(open + 1, j);
    const declarations = [];
    for (const part of splitOutsideQuotes(body, ';')) {
      const colon = part.indexOf(':');
      if (colon < 0) continue;
      declarations.push([part.slice(0, colon).trim(), part.slice(colon + 1).trim()]);
    }
    rules.push({ selector, declarations });
    i = j + 1;
  }
  return rules;
}

function splitOutsideQuotes(text, sep) {
  const parts = [];
  let current = '';
  let quote = null;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quote) {
      if (c === '\\') { current += c + (text[i + 1] || ''); i++; continue; }
      if (c === quote) quote = null;
    } else if (c === '"' || c === "'") quote = c;
    else if (c === '\\') { current += c + (text[i + 1] || ''); i++; continue; }
    else if (c === sep) { parts.push(current); current = ''; continue; }
    current += c;
  }
  if (current.trim()) parts.push(current);
  return parts;
}

const unquote = (v) => v.replace(/^"(.*)"$/s, '$1').replace(/^'(.*)'$/s, '$1');

// Property definitions: { names, about, help, default, keys }.
export function readLexDefinitions(file) {
  return readLexRules(file)
    .filter((r) => r.selector && !r.selector.includes('@'))
    .map((r) => {
      const keys = Object.fromEntries(r.declarations);
      return {
        names: r.selector.split(/[\s,]+/).filter(Boolean),
        about: keys.about ? unquote(keys.about) : '',
        help: keys.help ? unquote(keys.help) : '',
        default: keys.default || '',
        hidden: keys.visible !== undefined && !/^(yes|true|on)$/i.test(keys.visible.trim()),
        keys,
      };
    });
}
