// The inspector's property groups: a property falls into the first group
// whose name pattern or defining module it meets.

export const GROUP_ORDER = [
  'Font', 'Text', 'Colour and background', 'Box', 'Border', 'Positioning', 'Flexible and grid layout', 'Lists',
  'Tables', 'Generated content', 'Animation and transition', 'Transforms', 'Effects', 'Columns', 'Scrolling',
  'Paged media', 'Speech', 'User interface', 'Vendor extensions', 'Other',
];

const BY_NAME = [
  [/^-(webkit|moz|ms|o)-/, 'Vendor extensions'],
  [/^(border-collapse|border-spacing|caption-side|empty-cells|table-layout)$/, 'Tables'],
  [/^(azimuth|cue|elevation|pause|pitch|play-during|richness|speak|speech-rate|stress|voice-|volume|rest)/, 'Speech'],
  [/^(page-break|break-|orphans|widows|page$)/, 'Paged media'],
  [/^(text-|letter-spacing|word-spacing|white-space|vertical-align|direction$|unicode-bidi|word-|hyphen|tab-size|writing-mode)/, 'Text'],
  [/^(clip$|clip-|filter|mask|mix-blend|isolation|backdrop|shape-)/, 'Effects'],
  [/^(transform|translate$|rotate$|scale$|perspective|backface)/, 'Transforms'],
  [/^(flex|grid|align-|justify-|place-|order$|gap$|row-gap|column-gap)/, 'Flexible and grid layout'],
  [/^(border|box-shadow|outline|corner)/, 'Border'],
  [/^(background|color$|opacity$|color-|forced-color|print-color)/, 'Colour and background'],
  [/^(margin|padding|width|height|min-|max-|block-size|inline-size|box-sizing|overflow|display|visibility|aspect-ratio|contain|float|clear)/, 'Box'],
  [/^(inset|top$|right$|bottom$|left$|position|z-index|anchor)/, 'Positioning'],
  [/^(font|line-height)/, 'Font'],
  [/^(list-|counter-|marker)/, 'Lists'],
  [/^(animation|transition|view-transition|timeline|scroll-timeline|view-timeline)/, 'Animation and transition'],
  [/^(content$|quotes$|string-set|bookmark)/, 'Generated content'],
  [/^(cursor|caret|resize|user-|pointer-events|appearance|accent-color|outline)/, 'User interface'],
];

const BY_MODULE = [
  [/^css-fonts/, 'Font'],
  [/^css-(text|writing-modes|inline|ruby|text-decor)/, 'Text'],
  [/^css-(color|backgrounds|images)/, 'Colour and background'],
  [/^css-(box|sizing|display|overflow|contain|logical)/, 'Box'],
  [/^css-(position|anchor-position)/, 'Positioning'],
  [/^css-(flexbox|grid|align)/, 'Flexible and grid layout'],
  [/^css-lists/, 'Lists'],
  [/^css-tables/, 'Tables'],
  [/^css-(content|gcpm)/, 'Generated content'],
  [/^(css-animations|css-transitions|web-animations|scroll-animations|css-view-transitions)/, 'Animation and transition'],
  [/^css-transforms/, 'Transforms'],
  [/^(css-masking|filter-effects|compositing|css-shapes)/, 'Effects'],
  [/^css-multicol/, 'Columns'],
  [/^(css-scroll|css-overscroll|css-scrollbars)/, 'Scrolling'],
  [/^(css-break|css-page)/, 'Paged media'],
  [/^css-speech/, 'Speech'],
  [/^css-ui/, 'User interface'],
];

export function groupOf(name, moduleShortname) {
  for (const [re, group] of BY_NAME) if (re.test(name)) return group;
  for (const [re, group] of BY_MODULE) if (re.test(moduleShortname || '')) return group;
  return 'Other';
}

// The group file text: INI sections in display order, one property per line.
export function groupFileText(title, members) {
  const lines = [`' Property groups of the inspector for ${title}.`, "' Each section is a group; each line a property name.", ''];
  for (const group of GROUP_ORDER) {
    const names = members.get(group);
    if (!names || !names.length) continue;
    lines.push(`[${group}]`, ...[...names].sort(), '');
  }
  return lines.join('\n');
}
