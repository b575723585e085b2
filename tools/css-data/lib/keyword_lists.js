// The keyword lists of the enum lines. Long lists that many definitions
// share (the colour names) are written once in @common-types, and a
// definition whose keywords hold the whole of such a list names it
// (".colors") instead of repeating it.

import { NAMED_COLORS, SYSTEM_COLORS } from './base_types.js';

// [name, words] for each shared list, in the order a definition names them.
export function sharedKeywordLists(compiler) {
  const lists = [
    ['colors', NAMED_COLORS],
    ['system-colors', SYSTEM_COLORS],
    ['cursors', compiler.topKeywords('<cursor-predefined>')],
  ];
  return lists.filter(([, words]) => words.length);
}

// The enum items of a definition: its keywords in their order, each once
// whatever its case, with a shared list it holds whole named where the
// first of its words stands, and the lists it always names (such as the
// CSS-wide keywords) at the end, their words left out before.
export function enumItems(keywords, shared, always = []) {
  const lower = new Set(keywords.map((k) => k.toLowerCase()));
  const held = shared.filter(([, words]) => words.every((w) => lower.has(w.toLowerCase())));
  const listOf = new Map();
  for (const [name, words] of held) {
    for (const w of words) if (!listOf.has(w.toLowerCase())) listOf.set(w.toLowerCase(), name);
  }
  const alwaysWords = new Set(always.flatMap(([, words]) => words.map((w) => w.toLowerCase())));
  const items = [];
  const seen = new Set();
  for (const k of keywords) {
    const key = k.toLowerCase();
    const list = listOf.get(key);
    const item = list ? `.${list}` : k;
    if (seen.has(item.toLowerCase()) || alwaysWords.has(key)) continue;
    seen.add(item.toLowerCase());
    items.push(item);
  }
  return [...items, ...always.map(([name]) => `.${name}`)];
}

// The @common-types lines of the shared lists.
export function sharedListLines(shared) {
  return shared.map(([name, words]) => `  ${name}: ${words.join(' ')};`);
}
