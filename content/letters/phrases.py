"""What the letters world says. A phrase is a row of sayings and of the game's own "#" tokens."""

from kit.sound.voice import LANGUAGES

# en | fr | it | de | es | pt | ru | zh | ja
_PRAISE = """
Well done!|Bravo !|Ben fatto!|Gut gemacht!|¡Bien hecho!|Muito bem!|Молодец!|做得好！|よくできました！
Great!|Génial !|Grande!|Prima!|¡Genial!|Ótimo!|Здорово!|真棒！|すごい！
Wonderful!|Merveilleux !|Meraviglioso!|Wunderbar!|¡Maravilloso!|Maravilha!|Чудесно!|太好了！|すばらしい！
Super!|Super !|Super!|Super!|¡Súper!|Legal!|Супер!|太棒了！|さいこう！
Hooray!|Hourra !|Evviva!|Hurra!|¡Hurra!|Viva!|Ура!|好极了！|やったー！
Perfect!|Parfait !|Perfetto!|Perfekt!|¡Perfecto!|Perfeito!|Отлично!|完美！|かんぺき！
Fantastic!|Fantastique !|Fantastico!|Fantastisch!|¡Fantástico!|Fantástico!|Прекрасно!|真厉害！|おみごと！
That's it!|C'est ça !|Proprio così!|Genau!|¡Eso es!|Isso mesmo!|Правильно!|对了！|そのとおり！
You did it!|Tu as réussi !|Ce l'hai fatta!|Geschafft!|¡Lo lograste!|Você conseguiu!|Получилось!|成功了！|できたね！
""".strip().splitlines()

_SAYINGS = {
    "HELLO": "Hello! I am|Bonjour ! Je suis|Ciao! Io sono|Hallo! Ich bin|¡Hola! Soy|Olá! Eu sou|Привет! Я|你好！我是"
             "|こんにちわ！わたしわ",
    "HELP": "I need your help!|J'ai besoin de toi !|Mi serve il tuo aiuto!|Ich brauche deine Hilfe!"
            "|¡Necesito tu ayuda!|Preciso da sua ajuda!|Помоги мне!|请帮帮我！|てつだってね！",
    "THANKS": "Thank you for your help!|Merci pour ton aide !|Grazie del tuo aiuto!|Danke für deine Hilfe!"
              "|¡Gracias por tu ayuda!|Valeu pela ajuda!|Спасибо за помощь!|谢谢你的帮助！|てつだってくれて、ありがとう！",
    "LOOK": "Look carefully!|Regarde bien !|Guarda bene!|Schau genau hin!|¡Mira bien!|Olhe bem!"
            "|Смотри внимательно!|仔细看！|よくみてね！",
    "WRITE": "Let's write the letter|Écrivons la lettre|Scriviamo la lettera|Wir schreiben den Buchstaben"
             "|Escribamos la letra|Vamos escrever a letra|Напишем букву|我们来写字母|このもじを かこう",
    "WROTE": "You wrote the letter|Tu as écrit la lettre|Hai scritto la lettera|Du kannst jetzt den Buchstaben"
             "|Has escrito la letra|Você escreveu a letra|Получилась буква|你写出了字母|このもじが かけたね",
    "THIS_LETTER": "This is the letter|Voici la lettre|Questa è la lettera|Das ist der Buchstabe|Esta es la letra"
                   "|Esta é a letra|Это буква|这是字母|このもじわ",
    "FIND": "Find the letter|Trouve la lettre|Trova la lettera|Finde den Buchstaben|Busca la letra"
            "|Encontre a letra|Найди букву|找一找字母|このもじを さがそう",
    "TOUCH": "Touch the letter|Touche la lettre|Tocca la lettera|Tippe auf den Buchstaben|Toca la letra"
             "|Toque na letra|Нажми на букву|点一点字母|このもじに さわってね",
    "FISH": "Catch the fish with the letter|Attrape les poissons avec la lettre|Prendi i pesci con la lettera"
            "|Fang die Fische mit dem Buchstaben|Atrapa los peces con la letra|Pegue os peixes com a letra"
            "|Поймай рыбок с буквой|抓住带这个字母的鱼|このもじの さかなを つかまえよう",
    "PAINT": "Colour the letter|Colorie la lettre|Colora la lettera|Bemale den Buchstaben|Colorea la letra"
             "|Pinte a letra|Раскрась букву|给这个字母涂颜色|このもじに いろを ぬろう",
    "HIDING": "Who is hiding here?|Qui se cache ici ?|Chi si nasconde qui?|Wer versteckt sich hier?"
              "|¿Quién se esconde aquí?|Quem se esconde aqui?|Кто здесь спрятался?|谁藏在这里？|だれが かくれているかな？",
    "DOTS": "Join the dots!|Relie les points !|Unisci i puntini!|Verbinde die Punkte!|¡Une los puntos!"
            "|Ligue os pontos!|Соедини точки!|把点连起来！|てんを つなごう！",
    "MIXED": "The letters are all mixed up!|Les lettres sont mélangées !|Le lettere sono in disordine!"
             "|Die Buchstaben sind durcheinander!|¡Las letras están revueltas!|As letras se misturaram!"
             "|Буквы перепутались!|字母都乱了！|もじが ばらばらだ！",
    "ORDER": "Put them in their places!|Remets-les à leur place !|Rimettile al loro posto!"
             "|Bring sie an ihren Platz!|¡Ponlas en su sitio!|Ponha cada uma no seu lugar!|Поставь их на место!"
             "|把它们放回去！|もとに もどそう！",
    "BUILD": "Let's make the word!|Formons le mot !|Componiamo la parola!|Wir bauen das Wort!"
             "|¡Formemos la palabra!|Vamos formar a palavra!|Соберём слово!|我们来拼这个词！|ことばを つくろう！",
    "PICTURE": "Find a picture for the letter!|Trouve une image pour la lettre !|Trova una figura per la lettera!"
               "|Finde ein Bild zum Buchstaben!|¡Busca un dibujo para la letra!|Ache uma figura para a letra!"
               "|Найди картинку для буквы!|给字母找一张图！|もじに あう えを さがそう！",
    "REPEAT": "Then touch the same letters!|Puis touche les mêmes lettres !|Poi tocca le stesse lettere!"
              "|Tippe dann auf dieselben Buchstaben!|¡Luego toca las mismas letras!|Depois toque nas mesmas letras!"
              "|Потом нажми на те же буквы!|然后点一样的字母！|おなじ もじに さわってね！",
    "CAGES": "Give each animal its letter!|Donne à chaque animal sa lettre !|Dai a ogni animale la sua lettera!"
             "|Gib jedem Tier seinen Buchstaben!|¡Dale a cada animal su letra!|Dê a cada animal a sua letra!"
             "|Дай каждому зверю его букву!|把字母送给小动物！|どうぶつに もじを あげよう！",
    "PAIRS": "Take the small letter to the big one!|Apporte la petite lettre à la grande !"
             "|Porta la lettera piccola da quella grande!|Bring den kleinen Buchstaben zum großen!"
             "|¡Lleva la letra pequeña a la grande!|Leve a letra pequena até a grande!"
             "|Отнеси маленькую букву к большой!|把小写字母送到大写字母那里！|こもじを おおもじの ところえ はこぼう！",
    "ALPHABET": "Here is the alphabet!|Voici l'alphabet !|Ecco l'alfabeto!|Hier ist das Alphabet!"
                "|¡Aquí está el abecedario!|Aqui está o alfabeto!|Вот алфавит!|这是字母表！|アルファベットだよ！",
    "TOGETHER": "Say it with me!|Répète avec moi !|Ripeti con me!|Sprich mit!|¡Repite conmigo!|Repita comigo!"
                "|Повторяй за мной!|跟我一起说！|いっしょに いおう！",
    "STARTS": "starts with|commence par|comincia con|beginnt mit|empieza por|começa com|начинается на"
              "|的第一个字母是|の さいしょの もじわ",
    "AS_IN": "as in|comme|come|wie|de|de|как в слове|的|の",
    "THIS_WORD": "This word is|Voici le mot|Questa parola è|Dieses Wort heißt|Esta palabra es|Esta palavra é"
                 "|Это слово|这个词是|このことばわ",
    "THIS_COLOUR": "This colour is|Voici la couleur|Questo colore è|Diese Farbe heißt|Este color es|Esta cor é"
                   "|Этот цвет|这个颜色是|このいろわ",
    **{f"PRAISE{n}": row for n, row in enumerate(_PRAISE)},
}

# Each saying's token with its text in each language. Japanese particles are spelt as they sound.
SAYINGS = {f"SAY_{name}": dict(zip(LANGUAGES, row.split("|"), strict=True)) for name, row in _SAYINGS.items()}

_DEFAULT = {
    # What to do.
    1: "HELLO #nome WRITE #lettera1", 2: "HIDING", 3: "DOTS", 6: "FISH #lettera1", 7: "TOUCH #lettera1",
    8: "FIND #lettera1", 9: "WRITE #lettera1", 10: "FIND #lettera1", 11: "PAINT #lettera1", 12: "MIXED",
    13: "ORDER", 14: "BUILD", 15: "HELP", 16: "BUILD", 17: "PICTURE", 18: "LOOK", 19: "REPEAT", 20: "CAGES",
    21: "LOOK", 22: "PAIRS", 26: "HELP", 30: "ALPHABET", 31: "TOGETHER", 51: "WRITE #lettera1", 53: "HELP",
    54: "LOOK",
    # Praise.
    **{32 + n: f"PRAISE{n}" for n in range(len(_PRAISE))},
    43: "WROTE #lettera2", 44: "THIS_LETTER #lettera2", 45: "#lettera2", 46: "THANKS",
    # About a word.
    41: "#parola STARTS #lettera1", 42: "#lettera1 AS_IN #parola", 48: "#lettera2 #parola",
    49: "THIS_COLOUR #parola", 55: "THIS_WORD #parola", 56: "TOGETHER #parola",
}


def _tokens(phrases):
    return {id: [name if name.startswith("#") else f"SAY_{name}" for name in row.split()]
            for id, row in sorted(phrases.items())}


PHRASE_SETS = {"default": _tokens(_DEFAULT), "oriental": _tokens(_DEFAULT | {42: "#parola AS_IN #lettera1"})}
