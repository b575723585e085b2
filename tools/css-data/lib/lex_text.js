// Writing values into a specification file. The file is read by the
// stylesheet parser, so a value must not hold what would end or split it.

// A regular expression as a value: blanks, commas, semicolons, braces, quotes
// and slashes (which could open a comment) become escapes.
export function lexRegex(regex) {
  if (/\{\d/.test(regex)) throw new Error(`quantifier braces left in ${regex.slice(0, 80)}`);
  const out = regex
    .replace(/ /g, '\\x20')
    .replace(/,/g, '\\x2c')
    .replace(/;/g, '\\x3b')
    .replace(/\{/g, '\\x7b')
    .replace(/\}/g, '\\x7d')
    .replace(/"/g, '\\x22')
    .replace(/'/g, '\\x27')
    .replace(/\//g, '\\x2f');
  if (/url\(/i.test(out) || out.includes('&dynamic')) throw new Error(`value would be rewritten: ${out.slice(0, 80)}`);
  return out;
}

// A free text (about lines, defaults) as a double-quoted value on one line.
export function lexText(text) {
  const clean = String(text)
    .replace(/[\r\n\t]+/g, ' ')
    .replace(/"/g, "'")
    .replace(/\/\*|\*\//g, '')
    .replace(/url\(/gi, 'url (')
    .replace(/&dynamic/g, '& dynamic')
    .replace(/\s+/g, ' ')
    .trim();
  return `"${clean}"`;
}

// A plain value that needs no quotes: one without blanks, commas or anything
// the parser treats specially; otherwise the quoted text.
export function lexPlainOrQuoted(text) {
  return /^[\w#%.+-]+$/.test(text) ? text : lexText(text);
}
