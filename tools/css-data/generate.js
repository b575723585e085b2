// Generates the data of the shipped CSS levels from public CSS data:
//   data/css/CSS Level 3.lex    current CSS (W3C definitions, the vendor names browsers shipped)
//   data/css/*.group            the inspector's property groups of every level
//   data/css/browsers.all       browser support and Baseline status of every property of every level
//   help_system/                one help page per property of every level
// Levels 1 and 2 are written by hand; their help pages come from the tables in
// this folder. Run: npm ci && node generate.js

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { buildLevel3, writeLevel3 } from './lib/level3.js';
import { readLexDefinitions } from './lib/lex_reader.js';
import { groupOf, groupFileText } from './lib/groups.js';
import { moduleOf } from './lib/model.js';
import { writeBrowsers } from './lib/browsers.js';
import { writeHelp } from './lib/help.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const cssDir = path.join(root, 'data/css');
const helpDir = path.join(root, 'help_system');

function write(file, text) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, text.endsWith('\n') ? text : `${text}\n`);
}

const level1 = readLexDefinitions(path.join(cssDir, 'CSS Level 1.lex'));
const level2 = readLexDefinitions(path.join(cssDir, 'CSS Level 2.lex'));
const l2About = new Map();
for (const d of level2) for (const n of d.names) if (d.about) l2About.set(n, d.about);

const model = buildLevel3(l2About);
write(path.join(cssDir, 'CSS Level 3.lex'), writeLevel3(model));

// Group files.
const groupMembers = (names, moduleFor) => {
  const members = new Map();
  for (const name of names) {
    const g = groupOf(name, moduleFor(name));
    if (!members.has(g)) members.set(g, []);
    members.get(g).push(name);
  }
  return members;
};
const names3 = model.definitions.flatMap((d) => d.names);
const moduleOf3 = (n) => {
  const p = model.props.get(n);
  return p && p.href ? moduleOf(p.href).shortname : '';
};
write(path.join(cssDir, 'CSS Level 3.group'), groupFileText('CSS Level 3', groupMembers(names3, moduleOf3)));
for (const [title, defs] of [['CSS Level 1', level1], ['CSS Level 2', level2]]) {
  const names = defs.filter((d) => !d.hidden).flatMap((d) => d.names).filter((n) => !n.includes('*'));
  write(path.join(cssDir, `${title}.group`), groupFileText(title, groupMembers(names, () => '')));
}

// Browser support of every name of every level.
const allNames = new Set([...level1, ...level2].flatMap((d) => d.names));
for (const d of model.definitions) d.names.forEach((n) => allNames.add(n));
const browsers = writeBrowsers([...allNames].filter((n) => !n.includes('*')).sort());
write(path.join(cssDir, 'browsers.all'), browsers.text);

const helpFiles = writeHelp(helpDir, { level1, level2, model, here });

const total = model.definitions.length;
console.log(`CSS Level 3: ${total} definitions (${names3.length} property names), ` +
  `${model.looseCount} with the loose form: ${model.looseNames.join(' ')}`);
console.log(`descriptors: ${model.descriptors.length} of ${new Set(model.descriptors.map((d) => d.rule)).size} at-rules, ` +
  `${model.descriptors.looseCount} with the loose form`);
console.log(`help_system: ${helpFiles} files`);
console.log(`browsers.all: ${browsers.described} blocks for the ${allNames.size} names of the levels, ` +
  `the values, selectors and at-rules; Baseline status of ${browsers.baseline} names`);
console.log(`shorthands listed: ${model.shorthands.length}; checked as whole values: ${model.complexShorthands.length}`);
