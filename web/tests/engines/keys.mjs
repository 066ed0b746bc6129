// Keys as the tests name them, Playwright's way ("Shift+Tab" holds Shift down while Tab is pressed),
// turned into what WebDriver presses: its code points for named keys. WebDriver has no Num Lock: its
// keypad digits are the digits, and the keys printed under them come from code points of their own.
// Playwright gives the keypad's digit with Shift and the key under it without.
const named = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', Space: ' ', End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013',
  ArrowRight: '\uE014', ArrowDown: '\uE015', Insert: '\uE016', Delete: '\uE017', Meta: '\uE03D',
  NumpadAdd: '\uE025', NumpadSubtract: '\uE027', Equal: '=', Minus: '-',
};
for (let n = 1; n <= 12; ++n)
  named[`F${n}`] = String.fromCharCode(0xe030 + n);
const underKeypadDigits = ['\uE05C', '\uE056', '\uE05B', '\uE055', '\uE058', '\uE00C', '\uE05A', '\uE057', '\uE059', '\uE054'];

function codePoint(key) {
  const digit = /^Digit(\d)$/.exec(key);
  if (digit)
    return digit[1];
  const letter = /^Key([A-Z])$/.exec(key);
  if (letter)
    return letter[1].toLowerCase();
  const keypad = /^Numpad(\d)$/.exec(key);
  if (keypad)
    return underKeypadDigits[Number(keypad[1])];
  if (named[key])
    return named[key];
  if ([...key].length === 1)
    return key.length === 1 && /[A-Z]/.test(key) ? key.toLowerCase() : key;
  throw new Error(`no WebDriver key for ${key}`);
}

// The code points to hold down, in order, for a key as the tests name it.
export function webDriverKeys(keys) {
  const keypadDigit = /^Shift\+Numpad(\d)$/.exec(keys);
  if (keypadDigit)
    return [String.fromCharCode(0xe01a + Number(keypadDigit[1]))];
  return keys.length > 1 ? keys.split('+').map(codePoint) : [codePoint(keys)];
}
