// The page as a SCORM 1.2 package, for a teacher to load into a learning management system: the
// manifest at the zip's root and the page beside it, its one file.
//   node scorm-package.mjs trainer.html trainer-scorm.zip
// The same page always gives the same bytes: every entry carries one fixed time.
import { zipSync, strToU8 } from 'fflate';
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';
import process from 'node:process';

const [page, output] = process.argv.slice(2);
const pageName = basename(page);
const title = 'Додавання мішаних чисел';
const scoreMeaning = 'Тренажер "Кварзин": шестикласники додають два мішані числа крок за кроком. ' +
  'Оцінка — частка кроків, розв\'язаних правильно з першої спроби, серед усіх кроків завершених ' +
  'завдань, у відсотках (від 0 до 100).';

/** @param {string} text */
function escaped(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

const files = [pageName];
const manifest = `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="ua.kvarzyn.trainer.scorm" version="1.0"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
    <lom xmlns="http://www.imsglobal.org/xsd/imsmd_rootv1p2p1">
      <general>
        <title><langstring xml:lang="uk">${escaped(title)}</langstring></title>
        <description><langstring xml:lang="uk">${escaped(scoreMeaning)}</langstring></description>
      </general>
    </lom>
  </metadata>
  <organizations default="trainer">
    <organization identifier="trainer">
      <title>${escaped(title)}</title>
      <item identifier="trainer-item" identifierref="trainer-page" isvisible="true">
        <title>${escaped(title)}</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="trainer-page" type="webcontent" adlcp:scormtype="sco" href="${escaped(pageName)}">
${files.map((file) => `      <file href="${escaped(file)}"/>`).join('\n')}
    </resource>
  </resources>
</manifest>
`;

const mtime = new Date(2000, 0, 1);
writeFileSync(output, zipSync({
  'imsmanifest.xml': [strToU8(manifest), { mtime }],
  [pageName]: [readFileSync(page), { mtime }],
}, { level: 9 }));
